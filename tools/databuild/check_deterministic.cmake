# Builds the data set once more, into a folder of its own, and fails unless every archive
# comes out byte for byte the same as the one the build made beside the game (from the
# same sources, in another process, at another time and into another folder).
#   cmake -DDATABUILD=... -DPACK=... -DDATA=... -DWORK=... -DBUILT=... -P check_deterministic.cmake
set(out ${WORK}/run)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${DATABUILD} ${DATA} ${out}/stage RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "velmora-databuild failed")
endif()
foreach(archive a b c)
  execute_process(COMMAND ${PACK} pack ${out}/stage/${archive} ${out}/zk482${archive}.dat
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "velmora-pack failed on ${archive}")
  endif()
endforeach()
foreach(archive a b c)
  if(NOT EXISTS ${BUILT}/zk482${archive}.dat)
    message(FATAL_ERROR "${BUILT}/zk482${archive}.dat is missing: build the data set first")
  endif()
  file(SHA256 ${BUILT}/zk482${archive}.dat first)
  file(SHA256 ${out}/zk482${archive}.dat second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "zk482${archive}.dat differs between two builds of the same sources "
      "(or the build's copy is older than data/: build again)")
  endif()
endforeach()
file(REMOVE_RECURSE ${out})
