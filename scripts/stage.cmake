# Copies the delivered folders into the program folder. Delivered files are refreshed;
# anything else already there (the cook's notebook entries, comments) is left alone.
foreach(dir data notes komentarze muzyka)
  file(MAKE_DIRECTORY ${DST}/${dir})
  file(GLOB_RECURSE files RELATIVE ${SRC}/${dir} ${SRC}/${dir}/*)
  foreach(f ${files})
    if(f STREQUAL ".keep")
      continue()
    endif()
    get_filename_component(sub ${f} DIRECTORY)
    file(COPY ${SRC}/${dir}/${f} DESTINATION ${DST}/${dir}/${sub})
  endforeach()
endforeach()
