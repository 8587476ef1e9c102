# Copies SOURCE to TARGET unless TARGET exists: shipped starting values must never overwrite
# the settings a user has made since.
if(NOT EXISTS "${TARGET}")
    configure_file("${SOURCE}" "${TARGET}" COPYONLY)
endif()
