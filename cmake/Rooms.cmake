# A room is a static library made of every .cpp under its folder. New files are picked up
# without touching CMake (CONFIGURE_DEPENDS re-globs on each build).
# QUILLO_ROOM_EXCLUDE_<name> may hold a regular expression of sources that belong elsewhere.
function(quillo_room name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(DEFINED QUILLO_ROOM_EXCLUDE_${name})
    list(FILTER _sources EXCLUDE REGEX "${QUILLO_ROOM_EXCLUDE_${name}}")
  endif()
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# One test executable per room, from every .cpp under tests/<dir>.
function(quillo_room_tests name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(_sources)
    add_executable(${name} ${_sources})
    target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "QUILLO_DATA_DIR=${QUILLO_DATA_DIR};SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
