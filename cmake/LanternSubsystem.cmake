# One library and one QML module per subsystem folder.
#
#   lantern_add_subsystem(NAME missions URI Lantern.Missions DEPENDS lantern_widgets)
#
# makes the target lantern_<NAME> from the folder's *.cpp and *.h (not its subfolders, which are
# subsystems of their own): a static library when the folder has sources, a header-only one when
# it holds only records. Headers are included from src/ ("pve/missions/QELController.h"). DEPENDS
# names the lower subsystems this one may use; LIBS names other libraries it links.
#
# With URI, the library is also the QML module of that name: the C++ types marked QML_ELEMENT or
# QML_SINGLETON and the views in the folder's qml/*.qml (a file with "pragma Singleton" is a
# singleton), at "qrc:/<URI with / for .>/qml/<File>.qml". The modules of DEPENDS are its QML
# dependencies, so qmllint and qmlcachegen know their types. Every module's plugin is linked by
# the composition root (lantern_link_qml_plugins).
function(lantern_add_subsystem)
  cmake_parse_arguments(ARG "" "NAME;URI" "DEPENDS;LIBS" ${ARGN})
  if(NOT ARG_NAME)
    message(FATAL_ERROR "lantern_add_subsystem: NAME is required")
  endif()
  set(target lantern_${ARG_NAME})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources OR ARG_URI)
    qt_add_library(${target} STATIC ${sources} ${headers})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE ${headers})
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${LANTERN_SOURCE_ROOT})
  target_link_libraries(${target} ${scope} ${ARG_DEPENDS} ${ARG_LIBS})
  lantern_warnings_as_errors(${sources})

  # The QML modules this subsystem and those below it bring, for the modules above it.
  set(uris)
  foreach(dep ${ARG_DEPENDS})
    get_target_property(dep_uris ${dep} LANTERN_QML_URIS)
    if(dep_uris)
      list(APPEND uris ${dep_uris})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES uris)
  set(dependencies ${uris})
  if(ARG_URI)
    list(APPEND uris ${ARG_URI})
  endif()
  set_target_properties(${target} PROPERTIES LANTERN_QML_URIS "${uris}")
  if(NOT ARG_URI)
    return()
  endif()

  file(GLOB views RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qml/*.qml)
  foreach(view ${views})
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${view} singleton REGEX "^pragma Singleton")
    if(singleton)
      set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()
  string(REPLACE "." "_" class ${ARG_URI})
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /
    PLUGIN_TARGET ${target}plugin
    CLASS_NAME ${class}Plugin
    DEPENDENCIES QtQuick ${dependencies}
    QML_FILES ${views}
  )
  set_property(GLOBAL APPEND PROPERTY LANTERN_QML_PLUGINS ${target}plugin)
endfunction()

# With LANTERN_WERROR (CI), a warning in one of our own sources fails the build; the code that Qt's
# tools generate beside them (moc, type registrations, compiled QML) is left to its makers.
function(lantern_warnings_as_errors)
  if(LANTERN_WERROR AND ARGN)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -Werror)
  endif()
endfunction()

# Links the plugin of every QML module made so far into `target` (the composition root), so that
# the executable, the tests and the benchmarks get every module by linking that one target.
function(lantern_link_qml_plugins target)
  get_property(plugins GLOBAL PROPERTY LANTERN_QML_PLUGINS)
  target_link_libraries(${target} PUBLIC ${plugins})
endfunction()
