/*
 * Holds the help's wording and layout heights as a constant table, and turns it into the HelpItem
 * list that HelpPopup shows. Each topic becomes one line of the list and each of its sections one
 * block on that line's page. The table's order, titles and heights matter beyond this code:
 * HelpPopup picks out two topics by index and finds a tapped topic by its title, and the heights
 * decide how far a page unfolds. A change to the wording may therefore need a change to a number
 * as well.
 */
#include "menus/HelpItem.h"

namespace {

/// A body is broken by hand into lines of at most 43 characters, and must fit its height.
struct Section {
    // Shown above the body. It plays no part in finding a topic, so unlike a topic's title it may
    // be used more than once.
    const char* subtitle;
    // The room from this section's top to the next one's, in the scene's units. HelpLine spaces
    // the sections by it and HelpPopup adds up all of a topic's heights for the page, so too small
    // a number lets the body run into the next section or past the page's end.
    int height;
    // Neighbouring string literals are joined by the compiler with nothing between them. Each row
    // but the last therefore needs its own \n, or its last word would run into the first word of
    // the next row. A row with only \n makes a blank line.
    const char* body;
};

// One line of the help list, with the sections of its page from top to bottom. A topic needs at
// least one section with a height above 0, since a page of height 0 stays hidden when tapped.
struct Topic {
    // Serves as the heading and as the key by which HelpPopup::activateTitle finds the topic. With
    // two equal titles, a tap on the second would open the first.
    const char* title;
    std::vector<Section> sections;
};

// HelpPopup expects the hands table at index 0 and the game modes at index 6, so a topic added or
// moved before either of them means changing its constants too. Heights cover more than text: the
// first page needs its 1400 for the table of hands, and the Game Modes page has pictures as well,
// where Transform takes 370 for three rows of text. As the sections are vectors, the table is set
// up at run time, so static initializers in other files must not call createHelpItems.
const Topic TOPICS[] = {
    // This page is a table in the scene.
    {"Poker Hands Rules",
     {
         {"", 1400, ""},
     }},
    {"Basic Combat",
     {
         {"How do I attack?", 380,
          "Pick two cards from your hand and place\n"
          "them on the edge of the board, opposite\n"
          "each other. With the three center cards\n"
          "between them they make a row of five:\n"
          "across, down or diagonal.\n"
          "If the row is a poker hand, you attack!\n"
          "Better hands hit harder. The damage\n"
          "depends on your weapon and on your foe's\n"
          "shield; the status book shows what your\n"
          "weapon deals for every hand."},
         {"What are Bonus Rows?", 370,
          "The four outer edges of the board are rows\n"
          "too. Cards stay where they are put, so the\n"
          "edges fill up during a round.\n"
          "When your two cards complete an edge as\n"
          "well as a center row, often in an H, Z or T\n"
          "shape, every hand you made attacks in that\n"
          "same turn. Take care not to leave such a\n"
          "gap for your foe!"},
         {"How do I get a Turn Bonus?", 370,
          "Win quickly! At the end of a battle you\n"
          "have won, you are paid extra coins for\n"
          "speed.\n"
          "A win on the first turn pays the most.\n"
          "Every further turn takes a little off the\n"
          "bonus, and after too many turns there is\n"
          "nothing left. A stronger weapon and Bonus\n"
          "Rows help you finish sooner."},
         {"How do I get a Hand Bonus?", 370,
          "Play big hands! Each Full House or better\n"
          "that you make in a battle earns extra\n"
          "coins, and the higher the hand, the more it\n"
          "pays.\n"
          "The coins are counted up at the end of the\n"
          "battle, and only if you win it. Jokers are\n"
          "wild, so save them for the hands that are\n"
          "hardest to make."},
     }},
    {"Advanced Combat",
     {
         {"Magic", 800,
          "Before a battle you may choose up to three\n"
          "spells to take with you. More spells are\n"
          "unlocked as you travel further into the\n"
          "world.\n"
          "\n"
          "The left slot is free. The middle slot may\n"
          "cost coins, and the right slot may cost\n"
          "gems.\n"
          "\n"
          "In battle, tap a spell beside the board on\n"
          "your turn to cast it. Each spell works once\n"
          "in a battle, and you may cast one spell in\n"
          "a round, so choose your moment.\n"
          "\n"
          "A spell is used up when you cast it, and\n"
          "must be won or bought again.\n"
          "\n"
          "The MAGIC button in the status book\n"
          "explains what each spell does."},
         {"Weapon Effects", 380,
          "Some weapons do more than damage\n"
          "when you play certain hands. They may\n"
          "pierce a shield, poison your foe or stop\n"
          "it from casting spells.\n"
          "See a weapon's details in the shop or the\n"
          "status book to learn which hands set off\n"
          "its effects. The EFFECTS button in the\n"
          "status book explains each of them."},
         {"Shields", 350,
          "A shield takes damage before your health\n"
          "does. Its Strength is how much it can take\n"
          "before it breaks. It is repaired between\n"
          "rounds and between battles.\n"
          "Some shields also protect you from\n"
          "weapon effects, so pick one that suits the\n"
          "monsters ahead."},
         {"Monster Abilities", 300,
          "Some monsters have tricks of their own:\n"
          "they heal, resist weapon effects or deal\n"
          "extra damage.\n"
          "Select a monster on the zone map, then\n"
          "open the status book to see its abilities\n"
          "before you fight."},
         {"Bonus Card", 410,
          "Stuck for a good hand? Draw a Bonus Card\n"
          "into the special slot beside your hand, and\n"
          "play it like any other card.\n"
          "The slot is not refilled between turns. A\n"
          "Bonus Card must be used in the turn you\n"
          "draw it, or it is discarded.\n"
          "Friends can send each other Bonus Cards\n"
          "every day."},
     }},
    {"Zones",
     {
         {"Zones", 1080,
          "A zone is a stretch of land with monsters,\n"
          "treasure and an exit. Reach the exit to\n"
          "unlock the next zone.\n"
          "\n"
          "MOVING\n"
          "Tap a monster, a treasure or the exit to\n"
          "walk there. You can reach the exit once you\n"
          "have defeated the monsters between it and\n"
          "the start.\n"
          "\n"
          "HEALTH REFILL CHIPS\n"
          "Lost health does not come back in a zone\n"
          "unless you use a refill chip. You get one\n"
          "free chip in each zone; more cost gems.\n"
          "\n"
          "ENERGY\n"
          "Every battle costs energy. When you run\n"
          "out, wait for it to return, refill it with\n"
          "gems, or buy the infinite energy upgrade.\n"
          "\n"
          "STARS\n"
          "Each zone sets you tasks, and each task you\n"
          "finish earns a star. Come back at any time\n"
          "for those you missed. Stars count towards\n"
          "the Challenge Zone (coming soon)."},
     }},
    {"World Map",
     {
         {"World Map", 500,
          "The world map shows how far your quest\n"
          "has come. It leads to new zones, to those\n"
          "you have conquered, and to events, which\n"
          "open for a limited time only.\n"
          "\n"
          "Drag to look around, and tap an unlocked\n"
          "zone to go there. Conquered zones stay\n"
          "open for you to play them again.\n"
          "\n"
          "Gates stand between the worlds. Open one\n"
          "with coins or gems, or ask your friends to\n"
          "send you keys: once a gate is open, the\n"
          "zones beyond it are yours to play."},
     }},
    {"Shop",
     {
         {"Shop", 660,
          "WEAPONS\n"
          "Bought with coins or gems. Each type has\n"
          "its own perks: swords are balanced, while\n"
          "axes hit very hard with certain hands only.\n"
          "Choose one that suits the way you play.\n"
          "\n"
          "SHIELDS\n"
          "Bought with coins or gems. They absorb\n"
          "damage, and some protect you from\n"
          "weapon effects too.\n"
          "\n"
          "HEALTH BAGS\n"
          "Bought with coins only. Each bigger bag\n"
          "raises your total health, so that you last\n"
          "longer in a zone.\n"
          "\n"
          "More of each unlock as you travel further\n"
          "into the world. What you have equipped\n"
          "shows on your page of the status book."},
     }},
    {"Game Modes",
     {
         {"Game Mode", 310,
          "Some battles are fought under special\n"
          "rules, called a Game Mode. Its name shows\n"
          "above the \"BATTLE\" button.\n"
          "\n"
          "Example:\n"},
         {"Transform", 370,
          "At the end of each turn, the center cards\n"
          "rise or fall in value by 1. The mark on a\n"
          "card, \"+\" or \"-\", shows which way it goes."},
         {"Shift", 400,
          "At the end of each turn, the center cards\n"
          "move by one space. The arrow on each card\n"
          "shows where it is going."},
     }},
};

} // namespace

// Builds a fresh list on each call, in the table's order, and the caller owns it. The strings are
// copied into the items, so changing an item leaves the table as it is.
std::vector<HelpItem> createHelpItems() {
    std::vector<HelpItem> items;
    for (const Topic& topic : TOPICS) {
        // The reference holds only until the next emplace_back, which may move the items; it is
        // used just within this pass of the loop.
        HelpItem& item = items.emplace_back(topic.title);
        for (const Section& section : topic.sections) {
            // addSubtitle runs first, as its result is an argument of addBody. It gives the new
            // count, so taking off 1 yields the index of the subtitle just added: the four
            // sections of Basic Combat return 1 to 4 and get the indexes 0 to 3. Each pass adds
            // one subtitle, one body and one height, which keeps the three lists of a HelpItem in
            // step.
            item.addBody(item.addSubtitle(section.subtitle) - 1, section.body, section.height);
        }
    }
    return items;
}
