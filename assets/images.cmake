# The images: SVG sources in images/, baked into PNG and JPEG files by
# tools/bake_images.cpp (librsvg and cairo render, libpng and libjpeg write).

pkg_check_modules(IMAGE_BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng libjpeg)

add_executable(bake_images ${CMAKE_SOURCE_DIR}/tools/bake_images.cpp)
target_compile_options(bake_images PRIVATE ${VELMARAN_WARNINGS} -fno-sanitize=all)
target_link_options(bake_images PRIVATE -fno-sanitize=all)
target_link_libraries(bake_images PRIVATE PkgConfig::IMAGE_BAKER)

set(IMAGE_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/images)
file(GLOB_RECURSE IMAGE_SOURCES CONFIGURE_DEPENDS ${IMAGE_SOURCE_DIR}/*.svg)

set(IMAGE_NAMES "")
foreach(colour green blue yellow brown red orange)
  foreach(kind Land Player Square LongSquare Attack)
    list(APPEND IMAGE_NAMES ${colour}${kind}.png)
  endforeach()
endforeach()
list(APPEND IMAGE_NAMES
  neutralAttack.png
  coal.png iron.png gold.png grazing.png tree.png
  weapon.png horse.png city.png boat.png stockpile.png
  coalDbld.png ironDbld.png goldDbld.png treeDbld.png
  ironLarge.png coalLarge.png treeLarge.png goldLarge.png horseLarge.png
  water.png land.png highlight.png boatHighlight.png
  topLeft.png topRight.png btmLeft.png btmRight.png rightB.png leftB.png topB.png btmB.png
  waterEdgeTL.png waterEdgeTR.png waterEdgeBL.png waterEdgeBR.png
  waterEdgeT.png waterEdgeB.png waterEdgeL.png waterEdgeR.png
  wCornerBR.png wCornerBL.png wCornerTL.png wCornerTR.png
  hud.png info-box.png outline.png darkLine.png cursorHand.png playerHighlight.png
  splash800x600.png gameSelect.png numberHighlight.png yesNoHighlight.png lvlHighlight.png
  aboutBackground.png mapSelection.jpg
  vlxCover.png startGameText.png loadGameText.png aboutText.png quitText.png remake.png)

set(IMAGE_OUTPUTS "")
foreach(name ${IMAGE_NAMES})
  list(APPEND IMAGE_OUTPUTS ${VELMARAN_BAKED_DIR}/${name})
endforeach()

add_custom_command(
  OUTPUT ${IMAGE_OUTPUTS}
  COMMAND bake_images ${IMAGE_SOURCE_DIR} ${VELMARAN_BAKED_DIR}
  DEPENDS bake_images ${IMAGE_SOURCES}
  COMMENT "Baking images"
  VERBATIM)
add_custom_target(velmaran_images DEPENDS ${IMAGE_OUTPUTS})
list(APPEND VELMARAN_BAKE_TARGETS velmaran_images)
list(APPEND VELMARAN_EMBEDDED_FILES ${IMAGE_OUTPUTS})

# Review aid, not built by default: every image at 1x and 4x, a sample board
# at 4x and a whole game frame put together from the pieces.
set(IMAGE_REVIEW_DIR ${CMAKE_BINARY_DIR}/image-review)
add_custom_target(contact_sheet
  COMMAND ${CMAKE_COMMAND} -E make_directory ${IMAGE_REVIEW_DIR}
  COMMAND bake_images ${IMAGE_SOURCE_DIR} ${IMAGE_REVIEW_DIR}
          --contact-sheet ${IMAGE_REVIEW_DIR}/contact_sheet.png
          --test-board ${IMAGE_REVIEW_DIR}/test_board.png
          --mock-frame ${IMAGE_REVIEW_DIR}/mock_frame.png
  DEPENDS bake_images ${IMAGE_SOURCES}
  COMMENT "Writing the image contact sheet to ${IMAGE_REVIEW_DIR}"
  VERBATIM)
