# Builds the data set once more, into a folder of its own, and fails unless it comes out byte
# for byte the same as the one the build made beside the game (from the same sources, in
# another process, at another time and into another folder): every file the builder made
# (BUILT/data-built, what the build packed) and the archive "zk482c.dat" packed again from
# the new files, which shows the packer's run-to-run output too without packing the two
# large archives once more (scripts/test.sh compares all three between the two trees).
#   cmake -DDATABUILD=... -DPACK=... -DDATA=... -DWORK=... -DBUILT=... -P check_deterministic.cmake
unset(ENV{VELMORA_DATABUILD_STEPS})  # the whole set, as the build made it
set(out ${WORK}/run)
file(REMOVE_RECURSE ${out})
foreach(archive a b c)
  if(NOT EXISTS ${BUILT}/zk482${archive}.dat)
    message(FATAL_ERROR "${BUILT}/zk482${archive}.dat is missing: build the data set first")
  endif()
endforeach()
execute_process(COMMAND ${DATABUILD} ${DATA} ${out}/stage RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "velmora-databuild failed")
endif()
execute_process(COMMAND diff -r --brief ${BUILT}/data-built ${out}/stage
  RESULT_VARIABLE result OUTPUT_VARIABLE differences ERROR_VARIABLE differences)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the data set differs between two builds of the same sources "
    "(or the build's copy is older than data/: build again):\n${differences}")
endif()
execute_process(COMMAND ${PACK} pack ${out}/stage/c ${out}/zk482c.dat RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "velmora-pack failed on c")
endif()
file(SHA256 ${BUILT}/zk482c.dat first)
file(SHA256 ${out}/zk482c.dat second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "zk482c.dat differs between two packings of the same files")
endif()
file(REMOVE_RECURSE ${out})
