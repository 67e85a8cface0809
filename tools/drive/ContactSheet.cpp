/*
 * Renders pages of half-size screenshots in a session whose screen is exactly one page, and saves
 * each page as a picture. The page size follows from the number of pictures and their size, so it
 * is settled before the session starts and is the same for every page, even a last one that is not
 * full.
 */
#include "drive/ContactSheet.h"

#include "drive/Session.h"
#include "engine/Engine.h"

#include <filesystem>

using namespace engine;

namespace drive {
namespace {

constexpr int COLUMNS = 5;
constexpr int ROWS = 2;
constexpr int MARGIN = 6;
constexpr int CAPTION_HEIGHT = 28;
constexpr int CAPTION_SIZE = 18;
// The cell size in writeContactSheets() halves the pictures too, so the two must change together.
constexpr float SCALE = 0.5f;
constexpr Color4B PAPER(40, 40, 48, OPAQUE);

void addPicture(Node& sheet, const std::filesystem::path& file, const Rect& cell) {
    // A picture that cannot be loaded leaves a gap, but its caption is still added.
    if (auto* picture = Sprite::create(std::filesystem::absolute(file))) {
        picture->setScale(SCALE);
        picture->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
        picture->setPosition(cell.getMinX() + MARGIN, cell.getMaxY() - MARGIN);
        sheet.addChild(picture);
    }
    if (auto* caption = Label::createWithTTF(file.stem(), "fonts/Zerudar-Bold.ttf", CAPTION_SIZE)) {
        caption->setPosition(cell.getMidX(), cell.getMinY() + CAPTION_HEIGHT / 2.f);
        sheet.addChild(caption);
    }
}

} // namespace

void writeContactSheets(const std::vector<std::string>& pictures, desktop::PixelSize size, const std::string& prefix) {
    const int columns = std::min<int>(COLUMNS, pictures.size());
    // Three pictures give one row of three. Twelve give 5 by 2, so ten go on the first page and
    // two on the second.
    const int rows = pictures.size() > COLUMNS ? ROWS : 1;
    const Size cell(size.width / 2 + 2 * MARGIN, size.height / 2 + MARGIN + CAPTION_HEIGHT);
    const Size page(cell.width * columns, cell.height * rows);
    Session session({.size = desktop::PixelSize{static_cast<int>(page.width), static_cast<int>(page.height)}});
    Director::getInstance()->getView()->setDesignResolutionSize(page.width, page.height, ResolutionPolicy::ShowAll);

    const std::size_t perPage = columns * rows;
    for (std::size_t first = 0; first < pictures.size(); first += perPage) {
        auto* sheet = Scene::create();
        sheet->addChild(LayerColor::create(PAPER));
        for (std::size_t place = 0; place < perPage && first + place < pictures.size(); ++place) {
            // y grows upwards, so rows are counted down from the top edge: place 7 of 5 columns
            // lands in column 2 of the second row.
            const Vec2 corner(cell.width * (place % columns), page.height - cell.height * (place / columns + 1));
            addPicture(*sheet, pictures[first + place], {corner, cell});
        }
        Director::getInstance()->runWithScene(sheet);
        session.shot(prefix + '-' + std::to_string(first / perPage + 1) + ".png");
        session.step();
        TextureCache::getInstance()->removeUnusedTextures();
    }
}

} // namespace drive
