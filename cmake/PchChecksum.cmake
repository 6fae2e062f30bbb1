# cmake -DTEXT=<preprocessed header> -DSUM=<pch>.sum -P PchChecksum.cmake
# Writes the checksum ccache hashes in place of a precompiled header (pch_external_checksum,
# set in scripts/configure.sh). The header preprocessed with its macros and without line
# markers names no folder of the clone, so every clone at any path gets the same checksum
# and hits the cache that another clone filled; a change of any header or flag it depends
# on changes it.
file(SHA256 "${TEXT}" checksum)
if(EXISTS "${SUM}")
  file(READ "${SUM}" previous)
  if(previous STREQUAL "${checksum}\n")
    return()
  endif()
endif()
file(WRITE "${SUM}" "${checksum}\n")
