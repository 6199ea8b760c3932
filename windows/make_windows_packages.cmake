# Makes the zip and the installer from the built game (cmake -P, from windows_packages.cmake).
# The zip: one folder, Pondrigo/, with the game and its licences.
file(REMOVE_RECURSE ${STAGING})
file(MAKE_DIRECTORY ${STAGING}/licences)
file(COPY_FILE ${GAME} ${STAGING}/pondrigo.exe)
file(COPY_FILE ${LICENCE} ${STAGING}/LICENSE.txt)
file(GLOB texts ${LICENCES}/*.txt)
file(COPY ${texts} DESTINATION ${STAGING}/licences)
get_filename_component(parent ${STAGING} DIRECTORY)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip Pondrigo WORKING_DIRECTORY ${parent}
    COMMAND_ERROR_IS_FATAL ANY)

# The installer, which tells Apps the installed size, in KiB as Windows counts it.
set(bytes 0)
file(GLOB_RECURSE installed ${STAGING}/*)
foreach(file IN LISTS installed)
    file(SIZE ${file} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kib "(${bytes} + 1023) / 1024")
execute_process(COMMAND ${MAKENSIS} -V2 -DINSTALLED_KB=${kib} ${SCRIPT} COMMAND_ERROR_IS_FATAL ANY)
