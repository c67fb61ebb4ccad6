# add_program(NAME MAIN LIBRARY...): a program that lands in bin/ and is installed.
function(add_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name})
endfunction()

# find_font(VARIABLE FILE PACKAGE): the path of a font file that a build-time tool draws with.
function(find_font variable file package)
  find_file(${variable} ${file}
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/liberation2 truetype/liberation liberation opentype/terminus misc
    NO_DEFAULT_PATH)
  if(NOT ${variable})
    message(FATAL_ERROR
      "The font ${file} is missing. Install the package ${package}, or pass -D${variable}=PATH.")
  endif()
endfunction()

# generate_source(OUTPUT TOOL FONT...): runs a build-time tool of ours, without a display.
function(generate_source output tool)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${tool}> ${ARGN} ${output}
    DEPENDS ${tool} ${ARGN}
    VERBATIM)
endfunction()
