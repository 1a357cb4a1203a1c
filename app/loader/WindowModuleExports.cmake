# What tressrun exports to its window module (ld's dynamic list), made from the module itself:
# the names it takes from the binary, and the names of the shared kinds it defines too (inline
# variables, statics of inline functions, type information), so that each resolves to the
# binary's one copy. Exporting only these instead of every symbol keeps the binary's symbol
# tables, which every headless run maps, a few kilobytes instead of half a megabyte.
#
# Two more files. OUT.version gives the exported names a version of the binary's own: the module's
# names carry none and bind to them, while the system's libraries the window brings in (sound
# decoders, GL drivers) ask for the shared C++ runtime's versions, so they never bind to a copy of
# the runtime in the binary and keep their own. Where the binary holds the C++ runtime and the
# module links none, OUT.ld names the runtime's functions and data the module calls, so that the
# linker takes them from the static runtime even where the binary's own code does not call them.
#
#   cmake -DNM=nm -DMODULE=tressrun-window.so -DOUT=tressrun-window.exports -P WindowModuleExports.cmake
execute_process(COMMAND ${NM} -D ${MODULE} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -D ${MODULE} failed (${status})")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(names "")
set(ours "")
set(runtime "")
foreach(line ${lines})
  # "<address or blanks> <kind> <name>[@version]": U undefined; u, V, v, W, w the shared kinds.
  if(line MATCHES "^[0-9a-f ]* ([UuVvWw]) ([^ @]+)(@?)")
    set(kind ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    string(APPEND names "  ${name};\n")
    # A name the module asks a library's version of (libc's, the shared C++ runtime's where the
    # binary links it too) keeps that version where the binary holds a copy of it (stderr).
    if(NOT CMAKE_MATCH_3)
      string(APPEND ours "    ${name};\n")
    endif()
    # C++ names (the game's own are in the binary already) and the C++ ABI's; C names (the
    # unwinder's too) the module takes from its own libraries, libgcc_s or libc.
    if(kind STREQUAL "U" AND name MATCHES "^(_Z|__cxa_|__gxx_|__dynamic_cast$)")
      string(APPEND runtime "  ${name}\n")
    endif()
  endif()
endforeach()

# Unchanged, a file keeps its time: the binary is not linked again for nothing.
function(write_if_changed path text)
  file(WRITE ${path}.new "${text}")
  file(COPY_FILE ${path}.new ${path} ONLY_IF_DIFFERENT)
  file(REMOVE ${path}.new)
endfunction()
write_if_changed(${OUT} "{\n${names}};\n")
write_if_changed(${OUT}.version "TRESSRUN_WINDOW {\n  global:\n${ours}};\n")
if(runtime)
  write_if_changed(${OUT}.ld "EXTERN(\n${runtime})\n")
else()
  write_if_changed(${OUT}.ld "/* the module calls no C++ runtime */\n")
endif()
