# tovalune_room(<name> [PUBLIC <libraries>...] [PRIVATE <libraries>...])
# One static library of every source at or below the calling directory. Headers are included by
# their path from the project's root.
function(tovalune_room name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} ${ARGN})
endfunction()
