# What tressrun exports to its window module (ld's dynamic list), made from the module itself:
# the names it takes from the binary, and the names of the shared kinds it defines too (inline
# variables, statics of inline functions, type information), so that each resolves to the
# binary's one copy. Exporting only these instead of every symbol keeps the binary's symbol
# tables, which every headless run maps, a few kilobytes instead of half a megabyte.
#
#   cmake -DNM=nm -DMODULE=tressrun-window.so -DOUT=tressrun-window.exports -P WindowModuleExports.cmake
execute_process(COMMAND ${NM} -D ${MODULE} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -D ${MODULE} failed (${status})")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(names "")
foreach(line ${lines})
  # "<address or blanks> <kind> <name>[@version]": U undefined; u, V, v, W, w the shared kinds.
  if(line MATCHES "^[0-9a-f ]* [UuVvWw] ([^ @]+)")
    string(APPEND names "  ${CMAKE_MATCH_1};\n")
  endif()
endforeach()
file(WRITE ${OUT}.new "{\n${names}};\n")
# Unchanged, the file keeps its time: the binary is not linked again for nothing.
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
