# Writes one {"name", R"(text)"} entry for each file of TABLES into OUTPUT.
file(WRITE ${OUTPUT} "")
foreach(table IN LISTS TABLES)
  get_filename_component(name ${table} NAME_WE)
  file(READ ${table} text)
  file(APPEND ${OUTPUT} "{\"${name}\", R\"table(${text})table\"},\n")
endforeach()
