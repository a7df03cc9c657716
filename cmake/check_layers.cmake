# Checks that every include in the product's folders points down the layers or stays in its
# own folder: base <- page <- counting <- reports <- run. A folder includes only itself and
# the folders before it in that list.
# Run as: cmake -DSOURCE_DIR=<source folder> -P check_layers.cmake
set(layers base page counting reports run)
set(violations 0)
foreach(layer ${layers})
  list(FIND layers ${layer} own_rank)
  file(GLOB source_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h
       ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source_file ${source_files})
    file(STRINGS ${SOURCE_DIR}/${source_file} include_lines
         REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(include_line ${include_lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included
             "${include_line}")
      string(REGEX MATCH "^[^/]+/" included_folder "${included}")
      string(REPLACE "/" "" included_folder "${included_folder}")
      list(FIND layers "${included_folder}" included_rank)
      if(included_rank EQUAL -1 OR included_rank GREATER own_rank)
        message("${source_file}: #include \"${included}\" points up or out of the layers")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) against the layers base <- page <- counting <- reports <- run")
endif()
