"""The language lists: general information ("basic_info"), PvE tips ("tips") and PvP tips
("pvptips"), each in English and its translations. Item, enemy and screen names that the app shows in
English stay in English in every language."""

# Each entry maps a language code to (title, text).
BASIC_INFO = [
    {
        "EN": ("Welcome to Skarveld Lantern",
               "Skarveld Lantern is a companion app for <b>Skarveld</b>. It shows the current mission alerts, "
               "the heroes, weapons and traps of Save the World, the cosmetics and the item shop of Battle "
               "Royale, and much more. The app never connects to your game account: everything you tick off "
               "is stored on this device only."),
        "FR": ("Bienvenue dans Skarveld Lantern",
               "Skarveld Lantern est une application compagnon pour <b>Skarveld</b>. Elle affiche les alertes "
               "de mission en cours, les héros, les armes et les pièges de Sauver le monde, les cosmétiques et "
               "la boutique d'objets de Battle Royale, et bien plus encore. L'application ne se connecte jamais "
               "à votre compte de jeu : tout ce que vous cochez est enregistré uniquement sur cet appareil."),
        "DE": ("Willkommen bei Skarveld Lantern",
               "Skarveld Lantern ist eine Begleit-App für <b>Skarveld</b>. Sie zeigt die aktuellen "
               "Missionsalarme, die Helden, Waffen und Fallen aus „Rette die Welt“, die kosmetischen "
               "Gegenstände und den Item-Shop von Battle Royale und vieles mehr. Die App verbindet sich nie mit "
               "deinem Spielkonto: Alles, was du abhakst, wird nur auf diesem Gerät gespeichert."),
        "ES": ("Bienvenido a Skarveld Lantern",
               "Skarveld Lantern es una aplicación complementaria para <b>Skarveld</b>. Muestra las alertas de "
               "misión actuales, los héroes, las armas y las trampas de Salvar el mundo, los cosméticos y la "
               "tienda de objetos de Battle Royale, y mucho más. La aplicación nunca se conecta a tu cuenta de "
               "juego: todo lo que marcas se guarda solo en este dispositivo."),
        "PT-BR": ("Bem-vindo ao Skarveld Lantern",
                  "O Skarveld Lantern é um aplicativo companheiro para <b>Skarveld</b>. Ele mostra os alertas "
                  "de missão atuais, os heróis, as armas e as armadilhas do Salve o Mundo, os cosméticos e a "
                  "loja de itens do Battle Royale, e muito mais. O aplicativo nunca se conecta à sua conta do "
                  "jogo: tudo o que você marca fica salvo somente neste aparelho."),
    },
    {
        "EN": ("Power Level",
               "Every mission has a power level. Your own power level grows with the heroes, survivors and "
               "research you upgrade. Play missions close to your power level: far above it, the Hollows hit "
               "much harder and your weapons barely scratch them."),
        "FR": ("Niveau de puissance",
               "Chaque mission a un niveau de puissance. Le vôtre augmente avec les héros, les survivants et "
               "les recherches que vous améliorez. Jouez des missions proches de votre niveau : bien au-dessus, "
               "les Hollows frappent beaucoup plus fort et vos armes les égratignent à peine."),
        "DE": ("Machtstufe",
               "Jede Mission hat eine Machtstufe. Deine eigene Machtstufe steigt mit den Helden, Überlebenden "
               "und Forschungen, die du verbesserst. Spiele Missionen in der Nähe deiner Stufe: Weit darüber "
               "schlagen die Hollows viel härter zu und deine Waffen kratzen sie kaum an."),
        "ES": ("Nivel de poder",
               "Cada misión tiene un nivel de poder. El tuyo aumenta con los héroes, los supervivientes y las "
               "investigaciones que mejoras. Juega misiones cercanas a tu nivel: muy por encima, los Hollows "
               "golpean mucho más fuerte y tus armas apenas les hacen mella."),
        "PT-BR": ("Nível de poder",
                  "Toda missão tem um nível de poder. O seu aumenta com os heróis, sobreviventes e pesquisas "
                  "que você melhora. Jogue missões próximas do seu nível: muito acima dele, os Hollows batem "
                  "bem mais forte e suas armas mal os arranham."),
    },
    {
        "EN": ("Mission Alerts",
               "Mission alerts are missions with extra rewards, such as <color=#fae469>vBucks</color>, "
               "PERK-UP! or evolution materials. They change several times a day. Open the mission panel to "
               "see the alerts of every zone, and use the filters to show only the rewards you want."),
        "FR": ("Alertes de mission",
               "Les alertes de mission sont des missions avec des récompenses supplémentaires, comme des "
               "<color=#fae469>vBucks</color>, des PERK-UP! ou des matériaux d'évolution. Elles changent "
               "plusieurs fois par jour. Ouvrez le panneau des missions pour voir les alertes de chaque zone, "
               "et utilisez les filtres pour n'afficher que les récompenses qui vous intéressent."),
        "DE": ("Missionsalarme",
               "Missionsalarme sind Missionen mit zusätzlichen Belohnungen wie <color=#fae469>vBucks</color>, "
               "PERK-UP! oder Entwicklungsmaterialien. Sie wechseln mehrmals am Tag. Öffne das Missionsfenster, "
               "um die Alarme aller Zonen zu sehen, und nutze die Filter, um nur die Belohnungen anzuzeigen, "
               "die du suchst."),
        "ES": ("Alertas de misión",
               "Las alertas de misión son misiones con recompensas adicionales, como "
               "<color=#fae469>vBucks</color>, PERK-UP! o materiales de evolución. Cambian varias veces al día. "
               "Abre el panel de misiones para ver las alertas de cada zona y usa los filtros para mostrar solo "
               "las recompensas que te interesan."),
        "PT-BR": ("Alertas de missão",
                  "Alertas de missão são missões com recompensas extras, como <color=#fae469>vBucks</color>, "
                  "PERK-UP! ou materiais de evolução. Eles mudam várias vezes por dia. Abra o painel de missões "
                  "para ver os alertas de cada zona e use os filtros para mostrar só as recompensas que você "
                  "quer."),
    },
    {
        "EN": ("Evolution Materials",
               "Heroes, survivors and schematics need evolution materials to reach the next tier: <b>Pure Drop "
               "of Rain</b> and <b>Lightning in a Bottle</b> in the early zones, <b>Eye of the Storm</b> and "
               "<b>Storm Shards</b> later. Storm missions and mission alerts are the best places to collect "
               "them."),
        "FR": ("Matériaux d'évolution",
               "Les héros, les survivants et les schémas ont besoin de matériaux d'évolution pour passer au "
               "palier suivant : <b>Pure Drop of Rain</b> et <b>Lightning in a Bottle</b> dans les premières "
               "zones, <b>Eye of the Storm</b> et <b>Storm Shards</b> plus tard. Les missions de tempête et les "
               "alertes de mission sont les meilleurs endroits pour en récolter."),
        "DE": ("Entwicklungsmaterialien",
               "Helden, Überlebende und Baupläne brauchen Entwicklungsmaterialien, um die nächste Stufe zu "
               "erreichen: <b>Pure Drop of Rain</b> und <b>Lightning in a Bottle</b> in den ersten Zonen, später "
               "<b>Eye of the Storm</b> und <b>Storm Shards</b>. Sturmmissionen und Missionsalarme sind die "
               "besten Orte, um sie zu sammeln."),
        "ES": ("Materiales de evolución",
               "Los héroes, los supervivientes y los esquemas necesitan materiales de evolución para llegar al "
               "siguiente nivel: <b>Pure Drop of Rain</b> y <b>Lightning in a Bottle</b> en las primeras zonas, "
               "y más adelante <b>Eye of the Storm</b> y <b>Storm Shards</b>. Las misiones de tormenta y las "
               "alertas de misión son los mejores sitios para conseguirlos."),
        "PT-BR": ("Materiais de evolução",
                  "Heróis, sobreviventes e esquemas precisam de materiais de evolução para chegar ao próximo "
                  "nível: <b>Pure Drop of Rain</b> e <b>Lightning in a Bottle</b> nas primeiras zonas e, depois, "
                  "<b>Eye of the Storm</b> e <b>Storm Shards</b>. Missões de tempestade e alertas de missão são "
                  "os melhores lugares para consegui-los."),
    },
    {
        "EN": ("Hero Loadout",
               "A loadout has one commander and five support heroes. The commander's perk is upgraded to its "
               "commander version, shown in <color=#fae469>yellow</color> in the hero browser. Team perks need "
               "the right mix of heroes in the loadout, so check the team perk list before you slot your support "
               "heroes."),
        "FR": ("Équipe de héros",
               "Une équipe compte un commandant et cinq héros de soutien. L'atout du commandant passe à sa "
               "version commandant, affichée en <color=#fae469>jaune</color> dans le navigateur de héros. Les "
               "atouts d'équipe demandent le bon mélange de héros : consultez leur liste avant de choisir vos "
               "héros de soutien."),
        "DE": ("Helden-Aufstellung",
               "Eine Aufstellung besteht aus einem Kommandanten und fünf Unterstützungshelden. Das Talent des "
               "Kommandanten wird zu seiner Kommandantenversion verbessert, die im Heldenbrowser "
               "<color=#fae469>gelb</color> angezeigt wird. Team-Talente brauchen die richtige Mischung an "
               "Helden, also wirf vor der Wahl deiner Unterstützer einen Blick auf die Liste der Team-Talente."),
        "ES": ("Equipo de héroes",
               "Un equipo tiene un comandante y cinco héroes de apoyo. La ventaja del comandante mejora a su "
               "versión de comandante, que se muestra en <color=#fae469>amarillo</color> en el explorador de "
               "héroes. Las ventajas de equipo necesitan la combinación adecuada de héroes, así que revisa su "
               "lista antes de elegir a tus héroes de apoyo."),
        "PT-BR": ("Equipe de heróis",
                  "Uma equipe tem um comandante e cinco heróis de apoio. A vantagem do comandante é melhorada "
                  "para a versão de comandante, mostrada em <color=#fae469>amarelo</color> no navegador de "
                  "heróis. As vantagens de equipe exigem a combinação certa de heróis, então confira a lista "
                  "delas antes de escolher seus heróis de apoio."),
    },
    {
        "EN": ("Collection Book",
               "Slotting a hero, survivor, schematic or trap into the collection book removes it from your "
               "inventory but raises your collection-book level, which gives rewards every level. Tick the "
               "items you have booked in the owned lists, and the summary shows what is still missing."),
        "FR": ("Livre de collection",
               "Placer un héros, un survivant, un schéma ou un piège dans le livre de collection le retire de "
               "votre inventaire, mais augmente le niveau du livre, qui donne des récompenses à chaque niveau. "
               "Cochez les objets placés dans les listes de possessions : le résumé montre ce qu'il vous manque "
               "encore."),
        "DE": ("Sammelbuch",
               "Wenn du einen Helden, Überlebenden, Bauplan oder eine Falle ins Sammelbuch legst, verschwindet "
               "er aus deinem Inventar, aber deine Sammelbuchstufe steigt, und jede Stufe bringt Belohnungen. "
               "Hake die eingetragenen Gegenstände in den Besitzlisten ab, und die Übersicht zeigt dir, was noch "
               "fehlt."),
        "ES": ("Libro de colección",
               "Colocar un héroe, un superviviente, un esquema o una trampa en el libro de colección lo retira "
               "de tu inventario, pero sube el nivel del libro, que da recompensas en cada nivel. Marca los "
               "objetos colocados en las listas de posesiones y el resumen te mostrará lo que aún te falta."),
        "PT-BR": ("Livro de coleção",
                  "Colocar um herói, sobrevivente, esquema ou armadilha no livro de coleção o remove do seu "
                  "inventário, mas aumenta o nível do livro, que dá recompensas a cada nível. Marque os itens "
                  "colocados nas listas de itens possuídos e o resumo mostra o que ainda falta."),
    },
    {
        "EN": ("Crafting and Resources",
               "Weapons and traps are crafted from schematics. Each recipe needs ore or crystal of the "
               "schematic's tier plus crafting parts such as Mechanical Parts, Nuts 'n' Bolts or Twine. Tap a "
               "resource in the resource list to see what it is used for and where to find it."),
        "FR": ("Fabrication et ressources",
               "Les armes et les pièges se fabriquent à partir de schémas. Chaque recette demande du minerai ou "
               "du cristal du palier du schéma, ainsi que des pièces comme les Mechanical Parts, les Nuts 'n' "
               "Bolts ou la Twine. Touchez une ressource dans la liste pour voir à quoi elle sert et où la "
               "trouver."),
        "DE": ("Herstellung und Ressourcen",
               "Waffen und Fallen werden aus Bauplänen hergestellt. Jedes Rezept braucht Erz oder Kristall der "
               "Stufe des Bauplans sowie Bauteile wie Mechanical Parts, Nuts 'n' Bolts oder Twine. Tippe in der "
               "Ressourcenliste auf eine Ressource, um zu sehen, wofür sie gebraucht wird und wo du sie findest."),
        "ES": ("Fabricación y recursos",
               "Las armas y las trampas se fabrican a partir de esquemas. Cada receta necesita mineral o cristal "
               "del nivel del esquema y piezas de fabricación como Mechanical Parts, Nuts 'n' Bolts o Twine. "
               "Toca un recurso en la lista de recursos para ver para qué sirve y dónde encontrarlo."),
        "PT-BR": ("Fabricação e recursos",
                  "Armas e armadilhas são fabricadas a partir de esquemas. Cada receita precisa de minério ou "
                  "cristal do nível do esquema e de peças como Mechanical Parts, Nuts 'n' Bolts ou Twine. Toque "
                  "em um recurso na lista de recursos para ver para que ele serve e onde encontrá-lo."),
    },
    {
        "EN": ("Survivors and Lead Survivors",
               "Survivors sit in squads and raise your stats. Each squad has a lead survivor; survivors whose "
               "personality matches the lead give a bonus. Mythic lead survivors are unique characters that can "
               "lead any squad of their job."),
        "FR": ("Survivants et chefs",
               "Les survivants sont répartis en escouades et augmentent vos statistiques. Chaque escouade a un "
               "survivant chef ; les survivants dont la personnalité correspond à celle du chef donnent un bonus. "
               "Les chefs mythiques sont des personnages uniques qui peuvent diriger n'importe quelle escouade de "
               "leur métier."),
        "DE": ("Überlebende und Anführer",
               "Überlebende sitzen in Trupps und erhöhen deine Werte. Jeder Trupp hat einen Anführer; "
               "Überlebende, deren Persönlichkeit zu der des Anführers passt, geben einen Bonus. Mythische "
               "Anführer sind einzigartige Figuren, die jeden Trupp ihres Berufs anführen können."),
        "ES": ("Supervivientes y líderes",
               "Los supervivientes forman escuadras y aumentan tus estadísticas. Cada escuadra tiene un "
               "superviviente líder; los supervivientes cuya personalidad coincide con la del líder dan una "
               "bonificación. Los líderes míticos son personajes únicos que pueden dirigir cualquier escuadra de "
               "su oficio."),
        "PT-BR": ("Sobreviventes e líderes",
                  "Os sobreviventes ficam em esquadrões e aumentam seus atributos. Cada esquadrão tem um "
                  "sobrevivente líder; sobreviventes com a mesma personalidade do líder dão um bônus. Líderes "
                  "míticos são personagens únicos que podem liderar qualquer esquadrão da sua profissão."),
    },
    {
        "EN": ("Data Updates",
               "The app ships with all of its data and works offline. When you are online it checks for newer "
               "data files and downloads them in the background, so new heroes, weapons and cosmetics appear "
               "without an app update. The update log in the settings lists what was loaded."),
        "FR": ("Mises à jour des données",
               "L'application contient toutes ses données et fonctionne hors ligne. Lorsque vous êtes connecté, "
               "elle vérifie s'il existe des fichiers plus récents et les télécharge en arrière-plan : les "
               "nouveaux héros, armes et cosmétiques apparaissent sans mise à jour de l'application. Le journal "
               "des mises à jour, dans les paramètres, indique ce qui a été chargé."),
        "DE": ("Datenaktualisierungen",
               "Die App bringt alle ihre Daten mit und funktioniert offline. Wenn du online bist, sucht sie nach "
               "neueren Datendateien und lädt sie im Hintergrund herunter, sodass neue Helden, Waffen und "
               "kosmetische Gegenstände ohne App-Update erscheinen. Das Update-Protokoll in den Einstellungen "
               "zeigt, was geladen wurde."),
        "ES": ("Actualizaciones de datos",
               "La aplicación incluye todos sus datos y funciona sin conexión. Cuando estás conectado, busca "
               "archivos de datos más recientes y los descarga en segundo plano, así que los nuevos héroes, "
               "armas y cosméticos aparecen sin actualizar la aplicación. El registro de actualizaciones, en los "
               "ajustes, muestra lo que se ha cargado."),
        "PT-BR": ("Atualizações de dados",
                  "O aplicativo já vem com todos os dados e funciona offline. Quando você está online, ele "
                  "procura arquivos de dados mais novos e os baixa em segundo plano, então novos heróis, armas e "
                  "cosméticos aparecem sem atualizar o aplicativo. O registro de atualizações, nas "
                  "configurações, mostra o que foi carregado."),
    },
]

TIPS = [
    {
        "EN": ("Build Before You Start",
               "Most defence missions give you time before the first wave. Use it: build walls around the "
               "objective, leave a few paths open and line them with traps. The Hollows follow the easiest way "
               "in."),
        "FR": ("Construisez avant de commencer",
               "La plupart des missions de défense vous laissent du temps avant la première vague. Profitez-en : "
               "construisez des murs autour de l'objectif, laissez quelques passages ouverts et garnissez-les de "
               "pièges. Les Hollows prennent toujours le chemin le plus facile."),
        "PT-BR": ("Construa antes de começar",
                  "A maioria das missões de defesa dá um tempo antes da primeira onda. Aproveite: construa "
                  "paredes em volta do objetivo, deixe alguns caminhos abertos e encha-os de armadilhas. Os "
                  "Hollows sempre seguem o caminho mais fácil."),
    },
    {
        "EN": ("Make Tunnels",
               "A corridor one tile wide and three tiles long, with traps on the walls, ceiling and floor, stops "
               "almost any pack. Combine a <b>Ceiling Net Drop</b> with damage traps so that pinned enemies stay "
               "in the kill zone."),
        "FR": ("Creusez des tunnels",
               "Un couloir d'une case de large et de trois cases de long, avec des pièges aux murs, au plafond "
               "et au sol, arrête presque n'importe quelle meute. Combinez un <b>Ceiling Net Drop</b> avec des "
               "pièges de dégâts pour que les ennemis immobilisés restent dans la zone."),
        "PT-BR": ("Faça túneis",
                  "Um corredor com uma casa de largura e três de comprimento, com armadilhas nas paredes, no "
                  "teto e no chão, segura quase qualquer bando. Combine uma <b>Ceiling Net Drop</b> com "
                  "armadilhas de dano para que os inimigos presos fiquem na zona de ataque."),
    },
    {
        "EN": ("Mind Your Durability",
               "Every weapon loses durability with each shot or swing and breaks when it runs out. Carry a "
               "spare, and check the <b>Shots per craft</b> row of the weapon comparison before you pick a "
               "favourite."),
        "FR": ("Surveillez la durabilité",
               "Chaque arme perd de la durabilité à chaque tir ou coup et se brise quand elle est épuisée. "
               "Gardez une arme de rechange et regardez la ligne <b>Shots per craft</b> du comparateur d'armes "
               "avant de choisir votre favorite."),
        "PT-BR": ("Cuide da durabilidade",
                  "Toda arma perde durabilidade a cada tiro ou golpe e quebra quando ela acaba. Leve uma reserva "
                  "e confira a linha <b>Shots per craft</b> do comparador de armas antes de escolher a sua "
                  "favorita."),
    },
    {
        "EN": ("Recycle Wisely",
               "Recycling a schematic or hero gives back most of the experience spent on it. Use the upgrade "
               "calculator to see how much you get back before you recycle, and never recycle the last copy of "
               "something you might want in the collection book."),
        "FR": ("Recyclez avec discernement",
               "Recycler un schéma ou un héros rend la majeure partie de l'expérience investie. Utilisez le "
               "calculateur d'amélioration pour voir combien vous récupérez, et ne recyclez jamais le dernier "
               "exemplaire d'un objet que vous voudriez placer dans le livre de collection."),
        "PT-BR": ("Recicle com cuidado",
                  "Reciclar um esquema ou herói devolve a maior parte da experiência gasta nele. Use a "
                  "calculadora de melhorias para ver quanto você recebe de volta e nunca recicle a última cópia "
                  "de algo que você talvez queira no livro de coleção."),
    },
    {
        "EN": ("Pick the Right Commander",
               "Your commander decides how you play. A Soldier with <b>Grenadier's Reach</b> clears crowds, a "
               "Constructor with <b>Pylon Overcharge</b> keeps the walls standing. Match the commander to the "
               "mission, not just to your favourite class."),
        "FR": ("Choisissez le bon commandant",
               "Votre commandant détermine votre façon de jouer. Un Soldat avec <b>Grenadier's Reach</b> "
               "nettoie les foules, un Constructeur avec <b>Pylon Overcharge</b> garde les murs debout. Adaptez "
               "le commandant à la mission, pas seulement à votre classe préférée."),
        "PT-BR": ("Escolha o comandante certo",
                  "Seu comandante define seu estilo de jogo. Um Soldado com <b>Grenadier's Reach</b> limpa "
                  "multidões, um Construtor com <b>Pylon Overcharge</b> mantém as paredes de pé. Escolha o "
                  "comandante de acordo com a missão, não só com a sua classe favorita."),
    },
    {
        "EN": ("Watch the Storm Timer",
               "Storm missions end when the timer runs out, whether the objective is done or not. Start with the "
               "objective, and gather resources on the way instead of before."),
        "FR": ("Surveillez le minuteur de la tempête",
               "Les missions de tempête se terminent à la fin du minuteur, que l'objectif soit atteint ou non. "
               "Commencez par l'objectif et récoltez des ressources en chemin plutôt qu'avant."),
        "PT-BR": ("Fique de olho no cronômetro",
                  "As missões de tempestade terminam quando o tempo acaba, com ou sem o objetivo concluído. "
                  "Comece pelo objetivo e colete recursos pelo caminho, não antes."),
    },
    {
        "EN": ("Group Missions Pay More",
               "Group missions are harder but give more rewards, and many of them carry alerts. Use the group "
               "filter to find those with the rewards you need, and bring friends or join a public squad."),
        "FR": ("Les missions de groupe rapportent plus",
               "Les missions de groupe sont plus difficiles mais donnent plus de récompenses, et beaucoup ont "
               "des alertes. Utilisez le filtre de groupe pour trouver celles qui offrent ce qu'il vous faut, et "
               "venez avec des amis ou rejoignez une escouade publique."),
        "PT-BR": ("Missões em grupo rendem mais",
                  "Missões em grupo são mais difíceis, mas dão mais recompensas, e muitas têm alertas. Use o "
                  "filtro de grupo para achar as que têm o que você precisa e chame amigos ou entre em um "
                  "esquadrão público."),
    },
    {
        "EN": ("Elemental Damage",
               "Some Hollows carry an element. Fire beats Nature, Nature beats Water and Water beats Fire. The "
               "monster list tells you the weakness of every enemy; bring a weapon of the right element for "
               "storm missions."),
        "FR": ("Dégâts élémentaires",
               "Certains Hollows portent un élément. Le Feu bat la Nature, la Nature bat l'Eau et l'Eau bat le "
               "Feu. La liste des monstres indique la faiblesse de chaque ennemi ; prenez une arme du bon "
               "élément pour les missions de tempête."),
        "PT-BR": ("Dano elemental",
                  "Alguns Hollows têm um elemento. Fogo vence Natureza, Natureza vence Água e Água vence Fogo. "
                  "A lista de monstros mostra a fraqueza de cada inimigo; leve uma arma do elemento certo para "
                  "as missões de tempestade."),
    },
    {
        "EN": ("Daily Rewards",
               "Log in every day to collect your daily reward. Every seventh day brings "
               "<color=#fae469>vBucks</color>, and every 28th day a hero or a schematic instead. The reward list "
               "shows what is coming, fifty days at a time."),
        "FR": ("Récompenses quotidiennes",
               "Connectez-vous chaque jour pour récupérer votre récompense quotidienne. Tous les sept jours, vous "
               "recevez des <color=#fae469>vBucks</color>, et tous les 28 jours un héros ou un schéma à la place. "
               "La liste des récompenses montre ce qui vous attend, cinquante jours à la fois."),
        "PT-BR": ("Recompensas diárias",
                  "Entre todos os dias para pegar sua recompensa diária. A cada sete dias você ganha "
                  "<color=#fae469>vBucks</color> e, a cada 28 dias, um herói ou um esquema no lugar. A lista de "
                  "recompensas mostra o que vem pela frente, cinquenta dias por vez."),
    },
]

PVP_TIPS = [
    {
        "EN": ("Land Away From the Crowd",
               "Busy landing spots like Gullwing Harbor are fun but risky. Land at a quieter place, collect a "
               "weapon and healing, and only then head for the fights."),
        "FR": ("Atterrissez loin de la foule",
               "Les zones d'atterrissage très fréquentées comme Gullwing Harbor sont amusantes mais risquées. "
               "Posez-vous dans un endroit plus calme, récupérez une arme et des soins, et partez seulement "
               "ensuite vous battre."),
        "DE": ("Lande abseits der Menge",
               "Beliebte Landeplätze wie Gullwing Harbor machen Spaß, sind aber riskant. Lande an einem ruhigeren "
               "Ort, sammle eine Waffe und Heilung und zieh erst dann in die Kämpfe."),
        "PT-BR": ("Pouse longe da multidão",
                  "Locais de pouso lotados como Gullwing Harbor são divertidos, mas arriscados. Pouse em um lugar "
                  "mais tranquilo, pegue uma arma e itens de cura e só depois vá para as lutas."),
    },
    {
        "EN": ("Harvest Early",
               "Materials win build fights. Harvest wood, stone and metal while the storm is far away, and aim "
               "for the glowing weak point on each object to harvest faster."),
        "FR": ("Récoltez tôt",
               "Les matériaux font gagner les combats de construction. Récoltez du bois, de la pierre et du "
               "métal tant que la tempête est loin, et visez le point faible lumineux de chaque objet pour "
               "récolter plus vite."),
        "DE": ("Früh abbauen",
               "Material entscheidet Baukämpfe. Baue Holz, Stein und Metall ab, solange der Sturm noch weit weg "
               "ist, und ziele auf den leuchtenden Schwachpunkt jedes Objekts, um schneller abzubauen."),
        "PT-BR": ("Colete cedo",
                  "Materiais vencem batalhas de construção. Colete madeira, pedra e metal enquanto a tempestade "
                  "está longe e mire no ponto fraco brilhante de cada objeto para coletar mais rápido."),
    },
    {
        "EN": ("Always Carry Healing",
               "Keep at least one slot for healing or shields. A <b>Shield Flask</b> before a fight is worth more "
               "than a second shotgun."),
        "FR": ("Gardez toujours des soins",
               "Gardez au moins un emplacement pour des soins ou des boucliers. Une <b>Shield Flask</b> avant un "
               "combat vaut mieux qu'un deuxième fusil à pompe."),
        "DE": ("Immer Heilung dabeihaben",
               "Halte mindestens einen Platz für Heilung oder Schilde frei. Eine <b>Shield Flask</b> vor einem "
               "Kampf ist mehr wert als eine zweite Schrotflinte."),
        "PT-BR": ("Sempre leve cura",
                  "Reserve pelo menos um espaço para cura ou escudo. Um <b>Shield Flask</b> antes de uma luta "
                  "vale mais do que uma segunda escopeta."),
    },
    {
        "EN": ("Take the High Ground",
               "A player above you sees more and is harder to hit. Build up or climb a hill before a fight, and "
               "do not chase opponents into the low ground."),
        "FR": ("Prenez de la hauteur",
               "Un joueur au-dessus de vous voit plus loin et est plus difficile à toucher. Construisez vers le "
               "haut ou montez sur une colline avant un combat, et ne poursuivez pas vos adversaires en "
               "contrebas."),
        "DE": ("Nimm die Anhöhe ein",
               "Ein Spieler über dir sieht mehr und ist schwerer zu treffen. Baue nach oben oder steig vor einem "
               "Kampf auf einen Hügel, und verfolge Gegner nicht in die Senke."),
        "PT-BR": ("Fique no alto",
                  "Um jogador acima de você enxerga mais e é mais difícil de acertar. Construa para cima ou suba "
                  "um morro antes de uma luta e não persiga oponentes para baixo."),
    },
    {
        "EN": ("Listen for Footsteps",
               "Play with sound on. Footsteps, chests and gliders can be heard long before they are seen, and "
               "the sound tells you from which side they come."),
        "FR": ("Écoutez les bruits de pas",
               "Jouez avec le son. On entend les pas, les coffres et les planeurs bien avant de les voir, et le "
               "son vous dit de quel côté ils arrivent."),
        "DE": ("Achte auf Schritte",
               "Spiel mit Ton. Schritte, Truhen und Gleiter hört man lange, bevor man sie sieht, und der Ton "
               "verrät dir, aus welcher Richtung sie kommen."),
        "PT-BR": ("Preste atenção nos passos",
                  "Jogue com som. Passos, baús e planadores podem ser ouvidos muito antes de serem vistos, e o "
                  "som diz de que lado eles vêm."),
    },
    {
        "EN": ("Move With the Storm",
               "Start moving before the storm circle closes. Rotating early lets you choose your spot and catch "
               "players who arrive late."),
        "FR": ("Bougez avec la tempête",
               "Commencez à vous déplacer avant que le cercle de la tempête ne se referme. En partant tôt, vous "
               "choisissez votre position et surprenez les joueurs qui arrivent en retard."),
        "DE": ("Zieh mit dem Sturm",
               "Mach dich auf den Weg, bevor sich der Sturmkreis schließt. Wer früh rotiert, sucht sich seinen "
               "Platz aus und erwischt die Spieler, die zu spät kommen."),
        "PT-BR": ("Acompanhe a tempestade",
                  "Comece a se mover antes que o círculo da tempestade se feche. Saindo cedo, você escolhe sua "
                  "posição e pega os jogadores que chegam atrasados."),
    },
    {
        "EN": ("Track the Chests",
               "Open the map and switch on the chest layer to see every chest. Tap a chest on the map to mark it "
               "as looted, so you know which ones are left during your next match."),
        "FR": ("Suivez les coffres",
               "Ouvrez la carte et activez la couche des coffres pour voir tous les coffres. Touchez un coffre "
               "sur la carte pour le marquer comme pillé : vous saurez lesquels restent lors de votre prochaine "
               "partie."),
        "DE": ("Behalte die Truhen im Blick",
               "Öffne die Karte und schalte die Truhen-Ebene ein, um alle Truhen zu sehen. Tippe auf der Karte "
               "auf eine Truhe, um sie als geplündert zu markieren, damit du in der nächsten Runde weißt, welche "
               "noch übrig sind."),
        "PT-BR": ("Acompanhe os baús",
                  "Abra o mapa e ative a camada de baús para ver todos eles. Toque em um baú no mapa para "
                  "marcá-lo como saqueado e saber quais sobraram na próxima partida."),
    },
    {
        "EN": ("Compare Before You Swap",
               "Not every rare weapon beats a common one of another kind. Use the arsenal to compare damage per "
               "second, reload and range before you drop a weapon you know."),
        "FR": ("Comparez avant d'échanger",
               "Une arme rare n'est pas toujours meilleure qu'une arme commune d'un autre type. Utilisez "
               "l'arsenal pour comparer les dégâts par seconde, le rechargement et la portée avant de lâcher une "
               "arme que vous connaissez."),
        "DE": ("Vergleiche vor dem Tausch",
               "Nicht jede seltene Waffe schlägt eine gewöhnliche einer anderen Art. Vergleiche im Arsenal "
               "Schaden pro Sekunde, Nachladezeit und Reichweite, bevor du eine Waffe wegwirfst, die du kennst."),
        "PT-BR": ("Compare antes de trocar",
                  "Nem toda arma rara é melhor que uma comum de outro tipo. Use o arsenal para comparar dano por "
                  "segundo, recarga e alcance antes de largar uma arma que você conhece."),
    },
    {
        "EN": ("Finish Your Challenges",
               "Battle-pass challenges give tiers quickly. Tick them off in the challenge list as you go, and "
               "check the <color=#fae469>Remaining Challenges</color> view before each match to plan your route."),
        "FR": ("Terminez vos défis",
               "Les défis du passe de combat font gagner des paliers rapidement. Cochez-les dans la liste au fur "
               "et à mesure et consultez la vue <color=#fae469>Remaining Challenges</color> avant chaque partie "
               "pour planifier votre itinéraire."),
        "DE": ("Erledige deine Aufträge",
               "Battle-Pass-Aufträge bringen schnell Stufen. Hake sie in der Auftragsliste ab, sobald du sie "
               "geschafft hast, und wirf vor jeder Runde einen Blick auf <color=#fae469>Remaining "
               "Challenges</color>, um deine Route zu planen."),
        "PT-BR": ("Complete seus desafios",
                  "Os desafios do passe de batalha dão níveis rapidamente. Marque-os na lista conforme for "
                  "concluindo e confira a tela <color=#fae469>Remaining Challenges</color> antes de cada partida "
                  "para planejar sua rota."),
    },
]

# set stem -> (entries, languages besides English, in the order the app loads them)
LANGUAGE_SETS = {
    "basic_info": (BASIC_INFO, ["FR", "DE", "ES", "PT-BR"]),
    "tips": (TIPS, ["FR", "PT-BR"]),
    "pvptips": (PVP_TIPS, ["FR", "DE", "PT-BR"]),
}


def build_language_sets():
    """Set name -> list of titled texts, e.g. "basic_info" and "basic_info-FR"."""
    sets = {}
    for stem, (entries, langs) in LANGUAGE_SETS.items():
        for lang in ["EN"] + langs:
            name = stem if lang == "EN" else stem + "-" + lang
            sets[name] = [{"title": e[lang][0], "text": e[lang][1]} for e in entries]
    return sets
