# The app's art: tools/artgen draws every image of resources/art/art.tsv into
# PNG files and a resource file, compiled into tavesh_uikit. It runs again
# only when the table or the generator changes.
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/artgen ${CMAKE_BINARY_DIR}/tools/artgen)

set(_art_table ${CMAKE_SOURCE_DIR}/resources/art/art.tsv)
set(_art_dir ${CMAKE_BINARY_DIR}/art)
set(_art_qrc ${_art_dir}/art.qrc)
set(_art_cpp ${_art_dir}/qrc_art.cpp)

add_custom_command(
  OUTPUT ${_art_qrc}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tavesh_artgen> ${_art_table} ${_art_dir}
  DEPENDS tavesh_artgen ${_art_table}
  COMMENT "Drawing the app's art"
  VERBATIM)

add_custom_command(
  OUTPUT ${_art_cpp}
  COMMAND Qt6::rcc --name tavesh_art --output ${_art_cpp} ${_art_qrc}
  DEPENDS ${_art_qrc}
  WORKING_DIRECTORY ${_art_dir}
  VERBATIM)

set_source_files_properties(${_art_cpp} PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
target_sources(tavesh_uikit PRIVATE ${_art_cpp})
