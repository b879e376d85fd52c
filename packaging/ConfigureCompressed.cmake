# Fills in a template and compresses the result as Debian ships documents:
# gzip -9, without a name or a time stamp, so the same input gives the same bytes.
#
#   cmake -DVARIABLES=<file of set() lines> -DSOURCE=<template> -DOUTPUT=<file>
#         -P ConfigureCompressed.cmake       writes OUTPUT and OUTPUT.gz

include("${VARIABLES}")
configure_file("${SOURCE}" "${OUTPUT}" @ONLY)
execute_process(COMMAND gzip -9nc "${OUTPUT}" OUTPUT_FILE "${OUTPUT}.gz" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${OUTPUT}")
endif()
