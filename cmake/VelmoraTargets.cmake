# velmora_library(NAME [DEPS...]): a static library of every .cpp below folder NAME.
# A folder that holds no sources yet gets an empty one so the library still exists.
function(velmora_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/app/main/")
  if(NOT sources)
    set(placeholder ${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp)
    file(WRITE ${placeholder} "// ${name} holds no sources yet.\n")
    set(sources ${placeholder})
  endif()
  set(deps)
  foreach(dep IN LISTS ARGN)
    list(APPEND deps velmora_${dep})
  endforeach()
  add_library(velmora_${name} STATIC ${sources})
  # The include path of a library holds only its own folder (through a link in the build
  # tree); its dependencies add theirs. An include of a layer above or beside fails to
  # compile.
  set(include_root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${include_root}/${name} SYMBOLIC)
  target_include_directories(velmora_${name} PUBLIC ${include_root})
  target_link_libraries(velmora_${name} PUBLIC ${deps})
endfunction()

# velmora_test_suite(NAME LABEL DIR LIBS...): one GoogleTest program of every .cpp in DIR,
# parsed with clang through the precompiled GoogleTest headers of velmora_test_pch.
function(velmora_test_suite name label dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE velmora_test_pch ${ARGN} GTest::gtest GTest::gmock
    GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${name} REUSE_FROM velmora_test_pch)
  endif()
  if(VELMORA_TEST_PER_PROGRAM)
    # Through a wrapper that reruns a program once when the leak checker itself crashed. A
    # long program runs as VELMORA_TEST_SHARDS_<NAME> entries ${name}_0, _1 ..., each a
    # share of its tests (GoogleTest's sharding), so parallel jobs split it and each share
    # has its own timeout.
    set(shards 1)
    if(DEFINED VELMORA_TEST_SHARDS_${name})
      set(shards ${VELMORA_TEST_SHARDS_${name}})
    endif()
    math(EXPR last_shard "${shards} - 1")
    foreach(shard RANGE ${last_shard})
      set(entry ${name})
      if(shards GREATER 1)
        set(entry ${name}_${shard})
      endif()
      add_test(NAME ${entry}
        COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/run_sanitized_test.sh $<TARGET_FILE:${name}>
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      set_tests_properties(${entry} PROPERTIES LABELS ${label} TIMEOUT 600)
      if(shards GREATER 1)
        set_tests_properties(${entry} PROPERTIES
          ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
      endif()
    endforeach()
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${label} TIMEOUT 300
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
endfunction()
