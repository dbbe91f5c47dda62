// The main menu: five pages in a row, and the tab bar under them.
#include <array>

#include "art/sounds.h"
#include "engine/animation.h"
#include "engine/sound_source.h"
#include "engine/ui/button.h"
#include "engine/ui/scroller.h"
#include "engine/world.h"
#include "flow/content_scroll_snap.h"
#include "flow/level_select_button_new.h"
#include "progress/stars.h"
#include "scenes/game_screens.h"
#include "scenes/house_ads.h"
#include "scenes/widgets.h"

namespace kalvire {

namespace {

using namespace palette;

// Points.
constexpr float kTabBarRoom = 84.0f;
constexpr float kWide = 300.0f;  // of a page's buttons

void fillLinksPage(Object& page, GuiManager& gui) {
    constexpr std::array kLinks{
        Face{Icon::Camera, "Our photos"},
        Face{Icon::People, "Follow us"},
        Face{Icon::Bag, "Store page"},
        Face{Icon::Globe, "Web site"},
    };
    addHeading(page, "Links");
    // Counted from 1, because `OutsideLinks` is given the same number. The centres come out at
    // -110, -30, 50 and 130, which leaves 16 points between buttons 64 high.
    for (int link = 1; link <= std::ssize(kLinks); ++link) {
        const Face& face = kLinks[link - 1];
        addButton(page, std::string(face.text), face,
                  centred(0, static_cast<float>(link) * 80 - 190, kWide, 64),
                  [&gui, link] { gui.OutsideLinks(link); });
    }
}

// Both buttons of each switch go to `gui`. The pause menu has a second pair for the same settings,
// which calls the same two methods.
void fillSoundPage(Object& page, GuiManager& gui) {
    addHeading(page, "Sound");
    const SwitchButtons music =
        addSwitch(page, "Music", {Icon::Music, "Music on"}, {Icon::MusicOff, "Music off"},
                  centred(0, -30, kWide, 64), [&gui](int on) { gui.SwitchMuteMusic(on); });
    gui.muteMusicButtonON = music.on;
    gui.muteMusicButtonOFF = music.off;

    const SwitchButtons effects =
        addSwitch(page, "Effects", {Icon::Sound, "Effects on"}, {Icon::SoundOff, "Effects off"},
                  centred(0, 50, kWide, 64), [&gui](int on) { gui.SwitchMuteAudio(on); });
    gui.muteButtonON = effects.on;
    gui.muteButtonOFF = effects.off;
}

void fillPlayPage(Object& page, GuiManager& gui) {
    addTitle(page, centred(0, -110, 340, 160));
    gui.playButtonText =
        labelOf(addButton(page, "Play", {Icon::Play, "LEVEL 1", Tone::Primary},
                          centred(0, 70, kWide, 84), [&gui] { gui.PlayButton(); }));
    addButton(page, "Endless", {Icon::Endless, "Endless"}, centred(0, 164, kWide, 64),
              [&gui] { gui.PlayButtonEndless(); });
}

// Builds one entry of the level list, and is run each time the "levelButton" template is applied.
// An entry has two faces, a lock and an open one, and `LevelSelectButtonNew` is handed both.
void buildLevelButton(Object& entry) {
    moveTo(entry, centred(0, 0, 78, 78));
    entry.box->clipsChildren = true;  // so that one which has scrolled away costs nothing to draw
    auto& button = entry.add<LevelSelectButtonNew>();
    makeButton(entry, {.tone = Tone::Muted}, [&button] { button.loadLevel(); });
    button.lockSound = soundTemplate(sounds::kLocked);
    button.lockGameObject =
        addIcon(entry, Icon::Lock, centred(0, 0, 26, 26), faded(kFaint, 0.55f)).object();

    // The number and the stars are children of this image, so showing or hiding it takes them
    // along.
    Object& open =
        addImage(entry, filling(), {.colour = kControl, .radius = kCornerRadius}).object();
    button.textGameObject = open;
    button.LevelText = addLabel(open, "", centred(0, -10, 66, 30), {.size = 27, .colour = kText});

    // The callback below keeps a copy of this array, as the local one is gone by the time the
    // animator runs.
    std::array<Image*, kStarsPerLevel> stars{};
    for (int i = 0; i < kStarsPerLevel; ++i) {
        stars[i] = &addIcon(open, Icon::Star, centred(static_cast<float>(i - 1) * 19, 20, 17, 17));
    }
    // The length of 0 makes the change immediate. With 2 earned, stars 0 and 1 pass the test and
    // turn gold, and star 2 takes the panel's colour.
    entry.add<Animator>("LevelButtonInt").animate({0, 1, 2, 3}, 0.0f, [stars](float earned) {
        for (int i = 0; i < kStarsPerLevel; ++i) {
            stars[i]->look.colour = static_cast<float>(i) < earned ? kGold : kPanel;
        }
    });
}

// Adds no level buttons itself: `gui` receives the empty list and the template with which to fill
// it.
void fillLevelsPage(Object& page, GuiManager& gui) {
    addHeading(page, "Levels");
    // A dark ground, so that the rain does not flicker through the gaps between the buttons.
    addImage(page, filling(14, 72, 0), {.colour = kNight, .radius = kCornerRadius + 6});
    gui.Spacer = addList(page, filling(0, 77, 5), 4, {88, 88});
    gui.levelButton = {"levelButton", buildLevelButton};
}

struct Gauge {
    Image& circle;
    Label& figure;
};

// Two rings share one spot: a muted one as the track, and over it the coloured one, which is
// returned together with the figure in its middle. The track is not returned, since it never
// changes.
Gauge addGauge(Object& panel, std::string_view caption, float x, Colour colour) {
    const Spot spot = fromTop(x, 70, 98, 98);
    addImage(panel, spot, {.form = Image::Form::Ring, .colour = kControl, .outline = 9});
    addLabel(panel, caption, fromTop(x, 138, 108, 20), {.size = 14, .colour = kFaint});
    return {addImage(panel, spot, {.form = Image::Form::Ring, .colour = colour, .outline = 9}),
            addLabel(panel, "", fromTop(x, 70, 68, 24), {.size = 19, .colour = kText})};
}

Label& addFigure(Object& panel, std::string_view caption, int row) {
    const float y = 196 + static_cast<float>(row) * 52;
    addImage(panel, fromTop(0, y - 26, 314, 1), {.colour = faded(kFaint, 0.2f)});
    addLabel(panel, caption, fromTop(-62, y, 190, 30),
             {.size = 18, .colour = kFaint, .align = Label::Align::Left});
    return addLabel(panel, "", fromTop(102, y, 110, 30),
                    {.size = 22, .colour = kText, .align = Label::Align::Right});
}

// The figures start blank. `gui` gets each one, and for the gauges the coloured ring as well.
void fillStatisticsPage(Object& page, GuiManager& gui) {
    addHeading(page, "Statistics");
    Object& panel = addPanel(page, "Figures", centred(0, 24, 358, 386));

    const Gauge levels = addGauge(panel, "Levels", -113, kAqua);
    gui.levelsCompletedCircle = levels.circle;
    gui.levelsCompleted = levels.figure;
    const Gauge stars = addGauge(panel, "Stars", 0, kGold);
    gui.starsEarnedCircle = stars.circle;
    gui.starsEarned = stars.figure;
    const Gauge ratio = addGauge(panel, "Hits per miss", 113, kCoral);
    gui.hitMissRatioCircle = ratio.circle;
    gui.hitMissRatio = ratio.figure;

    gui.tapFrenzy = addFigure(panel, "Longest tap frenzy", 0);
    gui.averageBpm = addFigure(panel, "Cubes per minute", 1);
    gui.blocksDestroyed = addFigure(panel, "Cubes destroyed", 2);
    gui.endlessHighScore = addFigure(panel, "Endless high score", 3);
}

struct Page {
    std::string_view name;
    Icon icon;
    void (*fill)(Object& page, GuiManager& gui);
};

// The order fixes each page's number, its place in the row and its tab.
constexpr std::array kPages{
    Page{"Links", Icon::Link, fillLinksPage},       Page{"Sound", Icon::Sliders, fillSoundPage},
    Page{"Play", Icon::Play, fillPlayPage},         Page{"Levels", Icon::Levels, fillLevelsPage},
    Page{"Stats", Icon::Chart, fillStatisticsPage},
};
// Moving either of these pages in the table without changing the constants in `GuiManager` stops
// the build here.
static_assert(kPages[GuiManager::kPlayPage].fill == fillPlayPage);
static_assert(kPages[GuiManager::kStatisticsPage].fill == fillStatisticsPage);

/// "Button1" slides a highlight to the tab of that number.
Animator& addTabBar(Object& column, GuiManager& gui) {
    static constexpr Vec2 kTab{70.0f, 56.0f};
    // Puts the play page's tab in the middle. That page is number 2, so the five tabs are centred
    // at -140, -70, 0, 70 and 140.
    const auto xOf = [](float page) { return (page - GuiManager::kPlayPage) * kTab.x; };

    Object& bar = addPanel(column, "TabBar", fromBottom(0, kTabBarRoom / 2, 362, 68));
    bar.box->stopsTouches = true;
    // Added before the tabs, so that it lies behind their icons and names.
    Object& highlight =
        addImage(bar, centred(0, 0, kTab.x, kTab.y), {.colour = kControl, .radius = 16}).object();
    auto& animator = bar.add<Animator>("Button1");

    for (int page = 0; page < std::ssize(kPages); ++page) {
        const std::string name(kPages[page].name);
        Object& tab =
            addBox(bar, name + " tab", centred(xOf(static_cast<float>(page)), 0, kTab.x, 68));
        tab.add<Button>([&gui, page] { gui.ButtonMenuLinks(page); });
        Image& icon = addIcon(tab, kPages[page].icon, centred(0, -8, 24, 24));
        addLabel(tab, name, centred(0, 16, kTab.x, 14), {.size = 12.5f, .colour = kFaint});

        // One value for each state of "Button1", where 0 stands for no tab and page p has state p
        // + 1. For page 2 the list is 0, 0, 0, 1, 0, 0: its icon is lit in state 3 alone.
        std::vector<float> lit(kPages.size() + 1);
        lit[page + 1] = 1.0f;
        animator.animate(lit, 0.15f,
                         [&icon](float t) { icon.look.colour = glm::mix(kFaint, kAqua, t); });
    }
    // States 0 and 1 both put the highlight at the first tab, and state 3 puts it at page 2, in
    // the middle. It takes as long as the icons' change of colour, so the two arrive together.
    return animator.animate({0, 0, 1, 2, 3, 4}, 0.15f,
                            [&highlight, xOf](float page) { highlight.position.x = xOf(page); });
}

// Joins three parts that act on one row of pages: the scroller that follows the finger, the snap
// that settles on a page, and the tab bar. The snap has an object of its own, and receives the
// view, the row, the pages and the tab bar's animator as they are made.
void addPager(Object& column, GuiManager& gui) {
    auto& snap = gui.world().addObject("Pager").add<ContentScrollSnap>();
    gui.contentScrollSnap = snap;
    // Brings the furthest page well past half-way within the half second that a jump lasts.
    snap.speed = 16.0f;

    Object& view = addBox(column, "Pages", filling(0, 0, kTabBarRoom));
    Object& row = addBox(view, "Row");
    snap.center = view;
    snap.panel = row;
    for (const Page& each : kPages) {
        Object& page = addBox(row, std::string(each.name) + " page");
        page.box->clipsChildren = true;
        // The count of pages so far gives the offset, 0 for the first and one column width for the
        // second, so this has to come before the page joins the list.
        page.position.x = static_cast<float>(snap.bttn.size()) * kColumnWidth;
        snap.bttn.emplace_back(page);
        each.fill(page, gui);
    }

    auto& scroller = view.add<Scroller>(Axis::Horizontal, row);
    scroller.contentLength = kPages.size() * kColumnWidth;
    // A flick carries the row over the half-way mark to the next page, and no further.
    scroller.topSpeed = 850.0f;
    // Shares the snap's own constant, so that a change to the hold after a drag also changes how
    // long the row may coast.
    scroller.longestCoast = ContentScrollSnap::kDragHoldLength;
    scroller.onBeginDrag = [&snap] { snap.StartDrag(); };
    scroller.onEndDrag = [&snap] { snap.EndDrag(); };

    snap.buttonPanel = addTabBar(column, gui);
    // The banner reports how much room it needs at the top, and the pages shrink to fit between it
    // and the tab bar.
    addHouseBanner(column, [&view](float room) { moveTo(view, filling(0, room, kTabBarRoom)); });
}

}  // namespace

void addMainMenu(Object& screens, GuiManager& gui) {
    Object& menu = addBox(screens, "MainMenu");
    // Touches beside the buttons end here and do not reach what lies under the menu.
    menu.box->stopsTouches = true;
    menu.add<Image>(
        Image::Look{.colour = faded(kNight, 0.72f), .lowerColour = faded(kNight, 0.3f)});
    // The second half of a double tap on a "Menu" button must not start a game.
    menu.add<Tween>(0.25f, [&menu](float t) { menu.box->takesPresses = t == 1.0f; });
    gui.mainMenu = menu;
    addPager(addColumn(menu), gui);
}

}  // namespace kalvire
