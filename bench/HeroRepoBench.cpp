// The hero repository at the game's scale: a generated set of 2,000 heroes and 3,000 hero perks.
// `setData` (every lookup and the search index built from scratch) is measured next to a floor
// that only puts every hero and perk name into a hash. The search is measured per keystroke while
// "storm" is typed, one to five letters, through the search panel's own operations, next to a
// floor that scans the names with QString::contains, case ignored, and to a scan of the same
// texts the search compares. Every figure is the median of the repetitions.
#include "app/DialogPanelScript.h"
#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "pve/heroes/HeroBrowser.h"
#include "pve/heroes/HeroRepo.h"
#include "pve/heroes/HeroTicks.h"
#include "pve/heroes/HeroVisuals.h"

#include <QCoreApplication>
#include <QHash>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

using namespace lantern;

constexpr int kHeroes = 2000;
constexpr int kPerks = 3000;
// An odd number, so the median is one of the measured values, the fourth of seven, and not the
// mean of two.
constexpr int kRepetitions = 7;
// The least measuring time of one repetition, in seconds; the benchmark library picks the number
// of iterations to reach it.
constexpr double kMinSeconds = 0.1;
// The ranges of one to five at the registrations and in Finalize match the length of this word.
// Past its end left() gives the whole word again, so a change of length needs those ranges changed
// too.
const QString kTyped = QStringLiteral("storm");

// Only the first character changes: "fenmar" becomes "Fenmar". An empty word stays empty.
QString capitalised(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1);
}

/// A set shaped like the shipped one, only larger: four classes with perks and abilities, hero
/// perks with linked abilities and two texts, team perks, and heroes that name them.
HeroesData makeSet()
{
    static const char* const syllables[] = { "al", "bra", "dor", "eir", "fen", "gar", "hal", "ing", "jor", "kar", "lyn",
        "mar", "nor", "olv", "par", "rag", "sig", "tor", "ulf", "val", "storm", "frost", "ash", "ember", "tide",
        "stone", "wind", "iron", "raven", "wolf" };
    static const char* const titles[]
        = { "Warden", "Ranger", "Sergeant", "Tinker", "Scout", "Blade", "Keeper", "Runner", "Mason", "Caller" };
    static const char* const adjectives[] = { "Swift", "Iron", "Burning", "Silent", "Rallying", "Endless", "Frozen",
        "Hollow", "Lantern", "Storm", "Tidal", "Ashen", "Bright", "Deep", "Grim", "Keen", "Lucky", "Mighty", "Noble",
        "Quiet", "Rapid", "Sharp", "Steady", "Thunder", "Wild", "Amber", "Bold", "Crimson", "Dusk", "Ember" };
    static const char* const nouns[] = { "Reach", "Volley", "Horn", "Belt", "Line", "Quarters", "Hunter", "Drill",
        "Chain", "Hammer", "Bulwark", "Gear", "Mortar", "Scanner", "Stride", "Bolts", "Nose", "Bounce", "Finder",
        "Breaker", "Runner", "Moon", "Crash", "Smoke", "Tow", "Dancer", "Due", "Guard", "Ward", "Call", "Step",
        "Strike", "Shard", "Flare", "Cry", "Resolve", "Grit", "Eye", "Frame", "Senses", "Leap", "Focus", "Veil",
        "Turret", "Anchor", "Charge", "Pylon", "Slam", "Field", "Clock", "Star", "Kick", "Mist", "Edge", "Fang",
        "Spark", "Wave", "Root", "Crown", "Oath" };
    constexpr int nSyllables = int(std::size(syllables));
    constexpr int nNouns = int(std::size(nouns));
    static const char* const classNames[] = { "Soldier", "Constructor", "Outlander", "Ninja" };

    // The seed is fixed and the generator's sequence is set by the C++ standard, so each run
    // measures the same set. Plain remainders keep it that way, where the standard distributions
    // may differ between libraries. One more draw anywhere shifts the heroes that follow.
    std::mt19937 random(14);
    HeroesData d;
    // Ability names by class number, kept so that perks and heroes below can name an ability with
    // exactly the text its class gave it.
    std::vector<std::vector<QString>> abilitiesOf(4);
    for (int c = 0; c < 4; ++c) {
        HeroClassV2 cls;
        cls.name = QString::fromLatin1(classNames[c]);
        cls.desc = cls.name + QStringLiteral(" heroes hold the line with their own weapons and abilities.");
        for (int i = 0; i < 6; ++i) {
            cls.perks.push_back({ cls.name + QStringLiteral(" Perk ") + QString::number(i),
                QStringLiteral("Every hero of the class gains 5% of something."), {}, {},
                QStringLiteral("perk-class-") + QString::number(c * 10 + i) });
        }
        // Ten per class, which the "% 10" picks for perks and heroes rely on. The picture number c
        // * 10 + i also stays unique only while i is below ten: class 2, ability 5 gives 25.
        for (int i = 0; i < 10; ++i) {
            const QString name = cls.name + QStringLiteral(" Ability ") + QString::number(i);
            abilitiesOf[size_t(c)].push_back(name);
            cls.abilities.push_back(
                { name, QStringLiteral("Deal 120 base damage in a short cone in front of you."), QStringLiteral("30"),
                    QStringLiteral("15 s"), QStringLiteral("perk-ability-") + QString::number(c * 10 + i) });
        }
        d.classes.push_back(std::move(cls));
    }
    for (int i = 0; i < kPerks; ++i) {
        HeroPerkV2 p;
        p.name
            = QString::fromLatin1(adjectives[i / nNouns]) + QLatin1Char(' ') + QString::fromLatin1(nouns[i % nNouns]);
        p.img = QStringLiteral("perk-") + QString::number(i);
        // Classes take turns by perk number. Every third perk has no linked ability; the others
        // take one of their own class, so perk 7 gets class 3 and "Ninja Ability 7", while perk 9
        // gets none.
        const int c = i % 4;
        p.linkedAbility = i % 3 == 0 ? QString() : abilitiesOf[size_t(c)][size_t(i % 10)];
        // Each arg() fills the lowest marker still open, so the calls must keep this order; the
        // second percent sign in "%2%" stays in the text. Perk 7 reads "Ninja Ability 7 deals 12%
        // more damage for 3 seconds."
        p.standardDesc = QStringLiteral("%1 deals %2% more damage for %3 seconds.")
                             .arg(p.linkedAbility.isEmpty() ? QStringLiteral("Your weapon") : p.linkedAbility)
                             .arg(5 + i % 20)
                             .arg(3 + i % 7);
        // The numbers cycle with other periods than in the standard text, so the two differ: perk
        // 7 gets 22%, 13 seconds and 12 energy.
        p.commanderDesc = QStringLiteral("%1 deals %2% more damage for %3 seconds and restores %4 energy.")
                              .arg(p.linkedAbility.isEmpty() ? QStringLiteral("Your weapon") : p.linkedAbility)
                              .arg(15 + i % 40)
                              .arg(6 + i % 9)
                              .arg(10 + i % 5);
        p.category = QString::fromLatin1(classNames[c]);
        d.perks.push_back(std::move(p));
    }
    // The team perks must be in place before the heroes, which pick one of these 40 by index.
    for (int i = 0; i < 40; ++i) {
        d.teamPerks.push_back(
            { QStringLiteral("Team ") + QString::number(i), QStringLiteral("team-") + QString::number(i),
                QStringLiteral("With two heroes of a class in the squad, every ally deals 10% more damage."),
                QStringLiteral("Quest"), {} });
    }
    for (int i = 0; i < kHeroes; ++i) {
        HeroV2 h;
        // The two syllables and the title are the digits of the hero's number: the first syllable
        // changes fastest, the title every 900 heroes. Hero 1234 gets syllables 4 and 11 and title
        // 1, "Ranger Fenmar". Ten titles give 9,000 combinations, the upper limit for kHeroes.
        const int first = i % nSyllables;
        const int second = (i / nSyllables) % nSyllables;
        h.name = QString::fromLatin1(titles[i / (nSyllables * nSyllables)]) + QLatin1Char(' ')
            + capitalised(QString::fromLatin1(syllables[first]) + QString::fromLatin1(syllables[second]));
        h.img = QStringLiteral("hero-") + QString::number(i);
        const int c = int(random() % 4);
        h.cls = QString::fromLatin1(classNames[c]);
        h.source = QStringLiteral("Weekly Store");
        // The link is the perk's name, not its index. The draw covers the perks of all classes, so
        // a hero's perk may belong to another class than the hero.
        h.perk = d.perks[size_t(random() % kPerks)].name;
        // About three heroes in five get a team perk. The second draw happens only for those, so a
        // hero uses up three or four random numbers.
        h.teamPerk = random() % 5 < 3 ? d.teamPerks[size_t(random() % 40)].name : QString();
        h.rarities = { 3, 4, 5 };
        for (int a = 0; a < 3; ++a) {
            // Steps of three modulo ten never meet within three picks, so a hero's abilities
            // differ: hero 8 gets 8, 1 and 4.
            h.abilities.push_back(abilitiesOf[size_t(c)][size_t((i + a * 3) % 10)]);
        }
        d.heroes.push_back(std::move(h));
    }
    return d;
}

// Built on the first call and then shared, so the measures and their floors work on the same
// records. Callers get a const reference and must copy before giving the set away.
const HeroesData& set()
{
    static const HeroesData data = makeSet();
    return data;
}

void BM_SetData(benchmark::State& state)
{
    // One repository serves the whole loop, so from the second pass on setData runs on a
    // repository that has already been given a set.
    HeroRepo repo;
    for (auto _ : state) {
        // The set is moved into the call, so each pass needs a fresh copy; making it is kept out
        // of the time.
        state.PauseTiming();
        HeroesData copy = set();
        state.ResumeTiming();
        repo.setData(std::move(copy));
        benchmark::DoNotOptimize(repo.heroes().size());
    }
}

void BM_SetDataFloor(benchmark::State& state)
{
    for (auto _ : state) {
        // Made anew in each pass, so the floor includes allocating and freeing the hash. The
        // reserve keeps growth and rehashing out of it.
        QHash<QString, int> names;
        names.reserve(kHeroes + kPerks);
        int i = 0;
        for (const HeroPerkV2& p : set().perks) {
            names.insert(p.name, i++);
        }
        for (const HeroV2& h : set().heroes) {
            // The numbering runs on from the perks, so the first hero gets 3000. A name met again
            // replaces the earlier value and does not add an entry.
            names.insert(h.name, i++);
        }
        benchmark::DoNotOptimize(names.size());
    }
}

/// The search panel over a repository holding the set, as the app builds it.
struct SearchHarness {
    // Members are built in the order they are declared, and several are handed to the constructors
    // of later ones. The browser needs most of them, so it must stay last; it is also the first to
    // be destroyed.
    HeroRepo repo;
    PrefStore prefs;
    HeroTicks ticks { prefs };
    SpriteResolver sprites;
    ColorResolveScript colors;
    SharedHeroVisuals visuals { sprites, colors };
    DialogPanelScript dialog { nullptr };
    DesktopDevice device;
    QRandomGenerator random { 14 };
    HeroBrowser browser { repo, ticks, visuals, dialog, device, random };
    // The set goes in after the browser has been built on the still empty repository.
    SearchHarness() { repo.setData(set()); }
};

SearchHarness& harness()
{
    // Built once, on first use, and shared by the hero and perk searches. Both fetch it before
    // their timed loop, so building it is not measured, but whatever state a search leaves in the
    // panel is there for the next.
    static SearchHarness h;
    return h;
}

void BM_SearchHeroes(benchmark::State& state)
{
    // The registered argument is the number of letters: 3 gives "sto".
    const QString typed = kTyped.left(int(state.range(0)));
    HeroPerkSearchScript& search = *harness().browser.search();
    for (auto _ : state) {
        // Every pass searches the same text, so the figure is that of repeating a search of this
        // length, not of going on from one letter fewer.
        search.SearchHeroes(typed);
        benchmark::DoNotOptimize(search.matchingHeroes().size());
    }
    // The matches of the last pass, to be held against the "found" of the scan floors.
    state.counters["found"] = double(search.matchingHeroes().size());
}

void BM_SearchPerks(benchmark::State& state)
{
    const QString typed = kTyped.left(int(state.range(0)));
    HeroPerkSearchScript& search = *harness().browser.search();
    for (auto _ : state) {
        search.SearchPerks(typed);
        benchmark::DoNotOptimize(search.matchingPerks().size());
    }
    state.counters["found"] = double(search.matchingPerks().size());
}

/// A linear scan of `records`, keeping the numbers of those `holds` the typed letters.
template <class Records, class Holds> void scanFloor(benchmark::State& state, const Records& records, Holds holds)
{
    const QString typed = kTyped.left(int(state.range(0)));
    // Lives outside the loop because clear() keeps the capacity: after the first pass the scan no
    // longer allocates, and the time is that of the comparisons.
    std::vector<int> found;
    for (auto _ : state) {
        found.clear();
        for (size_t i = 0; i < records.size(); ++i) {
            if (holds(records[i], typed)) {
                found.push_back(int(i));
            }
        }
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = double(found.size());
}

// Ignores case, so "storm" finds both "Storm" and "Alstorm". Empty typed text would match
// everything; the registered lengths start at one.
bool has(const QString& text, const QString& typed)
{
    return text.contains(typed, Qt::CaseInsensitive);
}

void BM_HeroNameScanFloor(benchmark::State& state)
{
    scanFloor(state, set().heroes, [](const HeroV2& h, const QString& q) { return has(h.name, q); });
}

void BM_PerkNameScanFloor(benchmark::State& state)
{
    scanFloor(state, set().perks, [](const HeroPerkV2& p, const QString& q) { return has(p.name, q); });
}

// The same texts the search compares (hero name and perk; perk name and both descriptions).
void BM_HeroTextScanFloor(benchmark::State& state)
{
    // The perk name is compared only when the hero name does not match, so the cost falls as more
    // names match.
    scanFloor(state, set().heroes, [](const HeroV2& h, const QString& q) { return has(h.name, q) || has(h.perk, q); });
}

void BM_PerkTextScanFloor(benchmark::State& state)
{
    // The commander text contains "restores", and with it "s", "st", "sto" and "stor". Up to four
    // letters therefore match every perk, and only the fifth narrows the result.
    scanFloor(state, set().perks, [](const HeroPerkV2& p, const QString& q) {
        return has(p.name, q) || has(p.standardDesc, q) || has(p.commanderDesc, q);
    });
}

/// Prints the usual table, then the medians next to their floors.
class HeroReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // Mean and deviation arrive here as aggregates too; only the median of a run without
            // errors is kept.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                const std::string& args = run.run_name.args;
                // The key is function name and argument, as in "BM_SearchHeroes/3", without the
                // suffixes for minimum time and repetitions that the full name carries. Finalize
                // builds the same keys. The time comes in the unit of the benchmark, so the map
                // holds microseconds only because medians() sets that unit.
                m_medianUs[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run.GetAdjustedRealTime();
            }
        }
    }
    // Called by the library once the benchmarks are done, when the medians of measures and floors
    // are both known.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nset: %d heroes, %d perks; medians of %d repetitions\n", kHeroes, kPerks, kRepetitions);
        line("setData", "BM_SetData", "BM_SetDataFloor");
        for (int letters = 1; letters <= 5; ++letters) {
            const std::string arg = "/" + std::to_string(letters);
            const std::string typed = kTyped.left(letters).toStdString();
            line("heroes \"" + typed + "\"", "BM_SearchHeroes" + arg, "BM_HeroNameScanFloor" + arg,
                "BM_HeroTextScanFloor" + arg);
            line("perks \"" + typed + "\"", "BM_SearchPerks" + arg, "BM_PerkNameScanFloor" + arg,
                "BM_PerkTextScanFloor" + arg);
        }
    }

private:
    /// The measure next to the floor the issue names (a scan of the names) and, for the search,
    /// a scan of the very texts it compares.
    void line(const std::string& what, const std::string& measure, const std::string& floor,
        const std::string& sameTexts = {})
    {
        const auto m = m_medianUs.find(measure);
        const auto f = m_medianUs.find(floor);
        // A command-line filter can leave out a measure or its floor; the row is then dropped. The
        // test for zero guards the division below.
        if (m == m_medianUs.end() || f == m_medianUs.end() || f->second <= 0) {
            return;
        }
        // The last figure is measure over floor: 30 us against 10 us prints 3.00x.
        std::printf(
            "%-16s %10.2f us   floor %8.2f us %7.2fx", what.c_str(), m->second, f->second, m->second / f->second);
        // The setData row names no third measure, so nothing is found and the row ends after the
        // floor.
        const auto t = m_medianUs.find(sameTexts);
        if (t != m_medianUs.end() && t->second > 0) {
            std::printf("   same-text scan %8.2f us %7.2fx", t->second, m->second / t->second);
        }
        std::printf("\n");
    }

    std::map<std::string, double> m_medianUs;
};

} // namespace

namespace {
/// Every measure reports the median of its repetitions.
void medians(benchmark::internal::Benchmark* b)
{
    // The median exists as an aggregate only with two or more repetitions, and HeroReporter reads
    // nothing else; without them its summary would have no rows.
    b->Unit(benchmark::kMicrosecond)->MinTime(kMinSeconds)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
}
} // namespace

BENCHMARK(BM_SetDataFloor)->Apply(medians);
BENCHMARK(BM_SetData)->Apply(medians);
BENCHMARK(BM_HeroNameScanFloor)->DenseRange(1, 5)->Apply(medians);
BENCHMARK(BM_HeroTextScanFloor)->DenseRange(1, 5)->Apply(medians);
BENCHMARK(BM_SearchHeroes)->DenseRange(1, 5)->Apply(medians);
BENCHMARK(BM_PerkNameScanFloor)->DenseRange(1, 5)->Apply(medians);
BENCHMARK(BM_PerkTextScanFloor)->DenseRange(1, 5)->Apply(medians);
BENCHMARK(BM_SearchPerks)->DenseRange(1, 5)->Apply(medians);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Log::setEchoToStderr(false);
    // Takes the library's own options out of the arguments, so it must come before the run.
    benchmark::Initialize(&argc, argv);
    HeroReporter reporter;
    // The reporter has to be passed in; the default one would print the table without the
    // comparison.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
