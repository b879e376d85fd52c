# Installs one program directory: everything the build put beside the program
# (the program, its media, its help) but the files a player changes, which come
# fresh from the shipped copies instead, so a build that was played from never
# installs its scores.
#
# Set before including: TAVRO_PROGRAM_DIR, TAVRO_SHIPPED_DIR, TAVRO_DESTINATION,
# TAVRO_PROGRAM (the executable's name) and TAVRO_STRIP (the strip tool).

file(GLOB shipped RELATIVE "${TAVRO_SHIPPED_DIR}" "${TAVRO_SHIPPED_DIR}/*")
string(TOLOWER "${shipped}" shippedLower)

file(GLOB entries RELATIVE "${TAVRO_PROGRAM_DIR}" "${TAVRO_PROGRAM_DIR}/*")
set(keep)
foreach(entry IN LISTS entries)
  string(TOLOWER "${entry}" lower)
  list(FIND shippedLower "${lower}" index)
  if(NOT index EQUAL -1)
    continue()
  endif()
  # What a player writes beside the program: the order file, saved games, and
  # the temporary halves of an interrupted write.
  if(lower MATCHES "^order\\.txt$|\\.gam$|\\.tmp$|\\.part$|^\\.")
    continue()
  endif()
  list(APPEND keep "${TAVRO_PROGRAM_DIR}/${entry}")
endforeach()

set(fresh)
foreach(name IN LISTS shipped)
  list(APPEND fresh "${TAVRO_SHIPPED_DIR}/${name}")
endforeach()

file(INSTALL ${keep} DESTINATION "${TAVRO_DESTINATION}" USE_SOURCE_PERMISSIONS)
file(INSTALL ${fresh} DESTINATION "${TAVRO_DESTINATION}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# `cmake --install --strip` and cpack strip the program as they would a target.
if(CMAKE_INSTALL_DO_STRIP AND TAVRO_STRIP)
  execute_process(COMMAND "${TAVRO_STRIP}" "$ENV{DESTDIR}${TAVRO_DESTINATION}/${TAVRO_PROGRAM}")
endif()
