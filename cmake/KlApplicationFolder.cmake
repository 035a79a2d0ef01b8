# Assembles the application folder ${KL_APP_DIR}: hand-made assets, the shipped font and the
# build settings. Generated content (databases, pictures, sounds) is added by the content
# builder under tools/, which attaches its own targets to kl_content.

find_file(KL_CJK_FONT_FILE
  NAMES wqy-microhei.ttc NotoSansCJK-Regular.ttc
  PATHS /usr/share/fonts/truetype/wqy /usr/share/fonts/opentype/noto
  NO_DEFAULT_PATH)
if(NOT KL_CJK_FONT_FILE)
  message(FATAL_ERROR "No CJK font found: install fonts-wqy-microhei (scripts/setup.sh does).")
endif()

file(GLOB_RECURSE KL_HAND_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/asset/*)
set(KL_ASSET_STAMP ${CMAKE_BINARY_DIR}/kl_assets.stamp)
add_custom_command(
  OUTPUT ${KL_ASSET_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KL_APP_DIR}/asset ${KL_APP_DIR}/fonts ${KL_APP_DIR}/config ${KL_APP_DIR}/sound
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/asset ${KL_APP_DIR}/asset
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KL_CJK_FONT_FILE} ${KL_APP_DIR}/fonts/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/config/game.json ${KL_APP_DIR}/config/game.json
  COMMAND ${CMAKE_COMMAND} -E touch ${KL_ASSET_STAMP}
  DEPENDS ${KL_HAND_ASSETS} ${CMAKE_SOURCE_DIR}/config/game.json
  COMMENT "Assembling the application folder")
add_custom_target(kl_assets ALL DEPENDS ${KL_ASSET_STAMP})

# Everything that fills the application folder; the game and the tests depend on it.
add_custom_target(kl_content ALL)
add_dependencies(kl_content kl_assets)
