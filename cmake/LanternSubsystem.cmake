# One library per subsystem folder.
#
#   lantern_add_subsystem(NAME missions DEPENDS lantern_widgets)
#
# makes the target lantern_<NAME> from the folder's *.cpp and *.h (not its subfolders, which are
# subsystems of their own): a static library when the folder has sources, a header-only one when
# it holds only records. Headers are included from src/ ("pve/missions/QELController.h"). DEPENDS
# names the lower subsystems this one may use; LIBS names other libraries it links.
function(lantern_add_subsystem)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS;LIBS" ${ARGN})
  if(NOT ARG_NAME)
    message(FATAL_ERROR "lantern_add_subsystem: NAME is required")
  endif()
  set(target lantern_${ARG_NAME})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    qt_add_library(${target} STATIC ${sources} ${headers})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE ${headers})
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${LANTERN_SOURCE_ROOT})
  target_link_libraries(${target} ${scope} ${ARG_DEPENDS} ${ARG_LIBS})
endfunction()
