# Compiles assets/ into <build>/assets and embeds the result as the library `embedded-assets`.

set(assetSources ${PROJECT_SOURCE_DIR}/assets)
set(assetOutput ${PROJECT_BINARY_DIR}/assets)
set(assetPack ${PROJECT_BINARY_DIR}/assets.pack)
set(assetStamps "")

# Runs `assetc compile KIND` whenever a file changes in one of the folders that it reads, or one of the
# files given as AFTER.
function(compile_assets kind)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" AFTER)
  list(TRANSFORM arg_UNPARSED_ARGUMENTS REPLACE "(.+)" "${assetSources}/\\1/*" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns})
  # The list of inputs is an input too, so that deleting a source is noticed.
  set(inputList ${PROJECT_BINARY_DIR}/stamps/${kind}.inputs)
  file(CONFIGURE OUTPUT ${inputList} CONTENT "${inputs}")
  set(stamp ${PROJECT_BINARY_DIR}/stamps/${kind}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND assetc --sources ${assetSources} --output ${assetOutput} compile ${kind}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS assetc ${inputs} ${inputList} ${assetSources}/palette.txt ${arg_AFTER}
    COMMENT "Compiling ${kind}")
  set(assetStamps ${assetStamps} ${stamp} PARENT_SCOPE)
endfunction()

compile_assets(levels levels tilesets tables)
compile_assets(sounds music sfx)
compile_assets(sprites sprites)
compile_assets(tables tables)
# Clips take pixel art from the compiled images.
set(imageStamps ${assetStamps})
list(FILTER imageStamps INCLUDE REGEX "/(sprites|tilesets|levels)\\.stamp$")
compile_assets(clips clips AFTER ${imageStamps})

add_custom_command(
  OUTPUT ${assetPack}
  COMMAND assetc --sources ${assetSources} --output ${assetOutput} pack ${assetPack}
  DEPENDS assetc ${assetStamps}
  COMMENT "Packing assets")

add_library(embedded-assets STATIC src/embeddedAssets.cpp)
target_include_directories(embedded-assets PUBLIC src)
target_compile_definitions(embedded-assets PRIVATE ASSET_PACK="${assetPack}")
set_source_files_properties(src/embeddedAssets.cpp PROPERTIES OBJECT_DEPENDS ${assetPack})
