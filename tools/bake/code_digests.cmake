# Writes to OUTPUT the source of bake::CodeDigests(): one digest for each folder beside this script.

file(GLOB entries RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*)
foreach(folder IN LISTS entries)
  file(GLOB_RECURSE files ${CMAKE_CURRENT_LIST_DIR}/${folder}/*)
  set(digest "")
  foreach(file IN LISTS files)
    file(SHA1 ${file} part)
    string(SHA1 digest "${digest}${part}")
  endforeach()
  if(files)
    string(APPEND rows "        {\"${folder}\", \"${digest}\"},\n")
  endif()
endforeach()

file(WRITE ${OUTPUT} "#include \"bake/common/stamp.h\"

std::map<std::string_view, std::string_view> bake::CodeDigests() {
    return {
${rows}    };
}
")
