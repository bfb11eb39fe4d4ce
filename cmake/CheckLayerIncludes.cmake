# cmake -DROOT=<repository> -P CheckLayerIncludes.cmake
# Fails when a file includes a header of a layer above its own. The libraries' link order already
# refuses calls upward; this also catches a header-only use that the linker never sees.

# Each rule: a folder, then the include prefixes (comma-separated) its files may not use.
set(rules
    "engine|game/"
    "game/core|game/data/,game/stage/,game/player/,game/enemies/,game/level_objects/,game/sound/,game/services/,game/ui/,game/content/"
    "game/data|game/stage/,game/player/,game/enemies/,game/level_objects/,game/sound/,game/services/,game/ui/,game/content/"
    "game/stage|game/content/"
    "game/player|game/content/"
    "game/enemies|game/content/"
    "game/level_objects|game/content/"
    "game/sound|game/content/"
    "game/services|game/content/"
    "game/ui|game/content/")

set(faults "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 forbidden)
  string(REPLACE "," ";" forbidden "${forbidden}")
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      foreach(prefix IN LISTS forbidden)
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          file(RELATIVE_PATH shown "${ROOT}" "${file}")
          string(APPEND faults "${shown} includes ${header}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that reach a layer above:\n${faults}")
endif()
