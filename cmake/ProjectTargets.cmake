# Small helpers shared by every module, test and benchmark folder.

# Adds each listed subfolder that has a CMakeLists.txt, in the order given.
# STEALTH_SKIP (a list of paths from the repository root) leaves folders out of a local build.
function(add_present_subdirectories)
  file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(dir IN LISTS ARGN)
    if(here)
      set(path "${here}/${dir}")
    else()
      set(path "${dir}")
    endif()
    if(path IN_LIST STEALTH_SKIP)
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# project_test(<target> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable, its cases registered with CTest.
function(project_test target)
  cmake_parse_arguments(PT "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${target} ${PT_SOURCES})
  target_link_libraries(${target} PRIVATE ${PT_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE STEALTH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# project_bench(<target> SOURCES <files...> LIBS <targets...>)
function(project_bench target)
  cmake_parse_arguments(PB "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${target} ${PB_SOURCES})
  target_link_libraries(${target} PRIVATE ${PB_LIBS} benchmark::benchmark)
  add_dependencies(benches ${target})
endfunction()
