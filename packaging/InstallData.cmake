# Installs what both program directories hold, for every user: each volume's
# own files into <data>/<program>, and each file the two volumes share (the same
# name, the same bytes) once into <data> itself, where the programs look for
# what their own folder lacks (base/Files.h, FindShipped). The files a player
# changes come fresh from the shipped copies, so a build that was played from
# never installs its scores.
#
# Set before including: TAVRO_PROGRAMS (the two programs' names),
# TAVRO_PROGRAM_DIRS and TAVRO_SHIPPED_DIRS (one each per program, in the same
# order) and TAVRO_DATA_DESTINATION.

cmake_policy(VERSION 3.25)

# tavro_volume_files(<program dir> <shipped dir> <out names> <out paths>):
# the files to install, by lower-case name, the shipped copies taking the place
# of the program directory's.
function(tavro_volume_files programDir shippedDir outNames outPaths)
  set(names)
  set(paths)
  file(GLOB shipped RELATIVE "${shippedDir}" "${shippedDir}/*")
  foreach(name IN LISTS shipped)
    string(TOLOWER "${name}" lower)
    list(APPEND names "${lower}")
    list(APPEND paths "${shippedDir}/${name}")
  endforeach()
  file(GLOB entries RELATIVE "${programDir}" "${programDir}/*")
  foreach(entry IN LISTS entries)
    string(TOLOWER "${entry}" lower)
    if("${lower}" IN_LIST names)
      continue()
    endif()
    # What a player writes beside the program: the order file, saved games, and
    # the temporary halves of an interrupted write.
    if(lower MATCHES "^order\\.txt$|\\.gam$|\\.tmp$|\\.part$|^\\.")
      continue()
    endif()
    # The program itself goes to the commands' folder.
    if(IS_DIRECTORY "${programDir}/${entry}" OR entry STREQUAL "${ARGV4}")
      continue()
    endif()
    list(APPEND names "${lower}")
    list(APPEND paths "${programDir}/${entry}")
  endforeach()
  set(${outNames} "${names}" PARENT_SCOPE)
  set(${outPaths} "${paths}" PARENT_SCOPE)
endfunction()

list(GET TAVRO_PROGRAMS 0 program1)
list(GET TAVRO_PROGRAMS 1 program2)
list(GET TAVRO_PROGRAM_DIRS 0 dir1)
list(GET TAVRO_PROGRAM_DIRS 1 dir2)
list(GET TAVRO_SHIPPED_DIRS 0 shipped1)
list(GET TAVRO_SHIPPED_DIRS 1 shipped2)
tavro_volume_files("${dir1}" "${shipped1}" names1 paths1 "${program1}")
tavro_volume_files("${dir2}" "${shipped2}" names2 paths2 "${program2}")

set(shared)
set(own1)
set(own2)
set(sharedNames)
foreach(name path IN ZIP_LISTS names1 paths1)
  list(FIND names2 "${name}" index)
  if(NOT index EQUAL -1)
    list(GET paths2 ${index} other)
    file(SHA256 "${path}" hash1)
    file(SHA256 "${other}" hash2)
    if(hash1 STREQUAL hash2)
      list(APPEND shared "${path}")
      list(APPEND sharedNames "${name}")
      continue()
    endif()
  endif()
  list(APPEND own1 "${path}")
endforeach()
foreach(name path IN ZIP_LISTS names2 paths2)
  if(NOT "${name}" IN_LIST sharedNames)
    list(APPEND own2 "${path}")
  endif()
endforeach()

set(permissions FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL ${shared} DESTINATION "${TAVRO_DATA_DESTINATION}" ${permissions})
file(INSTALL ${own1} DESTINATION "${TAVRO_DATA_DESTINATION}/${program1}" ${permissions})
file(INSTALL ${own2} DESTINATION "${TAVRO_DATA_DESTINATION}/${program2}" ${permissions})
list(LENGTH shared sharedCount)
message(STATUS "Shared by both volumes, installed once: ${sharedCount} files")
