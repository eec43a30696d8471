// The English linking words of the palette: twelve sections in palette
// order, each with its description line and picture name, and every word
// with the example sentence that shows it at work, written for young writers
// of 8 to 12. A word written with an ellipsis ("If… then") is used by its two
// parts, in that order. UTF-8; U+2026 is the one-character ellipsis.
#include "product/rewoTable.h"

namespace globDrel {
// Named for the edition: both tables are compiled together in a unity build.
namespace rowsEN {

// 0 Place
constexpr rewoWordRow kPlace[] = {
    {"Under", "At night, we would tell horror stories while hiding under the covers."},
    {"On", "On the roof of the school sat a purple dragon eating a sandwich."},
    {"In front", "The knight stopped in front of the castle gate and knocked three times."},
    {"Behind", "Behind the old oak tree, a tiny door was hidden in the roots."},
    {"Over", "The witch flew over the village on her squeaky broom."},
    {"Below", "Below the frozen lake, a family of mermaids was having a party."},
    {"Above", "Above our heads, the stars began to whisper to each other."},
    {"At the back of", "At the back of the bus, Leo found a map of a secret island."},
    {"Beside", "My robot sat beside me and pretended to read a comic book."},
    {"Inside", "Inside the box, something was scratching and giggling."},
    {"Over there", "Look over there! The clouds have turned into giant marshmallows."},
    {"On the horizon", "On the horizon, a pirate ship with green sails was coming closer."},
};

// 1 Past
constexpr rewoWordRow kPast[] = {
    {"Once upon a time", "Once upon a time, a little cloud was afraid of the rain."},
    {"In olden times", "In olden times, knights wore armour that clanked when they laughed."},
    {"A long time ago", "A long time ago, dinosaurs played hide-and-seek in this very forest."},
    {"Formerly", "Formerly a pirate, my grandfather now grows roses in his garden."},
    {"In the past", "In the past, this old lighthouse guided ships through the storms."},
    {"Once", "Once, my cat ate a whole birthday cake without anyone noticing."},
    {"Previously", "Previously, the magician had only made rabbits disappear, never elephants."},
    {"Before", "Before the sun came up, the elves had already finished their work."},
    {"Yesterday", "Yesterday, a talking parrot landed on my bedroom windowsill."},
};

// 2 Present
constexpr rewoWordRow kPresent[] = {
    {"Today", "Today, the giant is going to the dentist for the very first time."},
    {"Now", "Now the treasure chest is open, and gold coins are rolling everywhere."},
    {"At this moment", "At this moment, a spaceship is landing in our playground."},
    {"Nowadays", "Nowadays, even dragons carry umbrellas when it rains."},
    {"Right now", "Right now, my little brother is hiding in the laundry basket."},
    {"Immediately", "The princess immediately jumped on her bike to chase the thief."},
    {"Right away", "The wizard answered the letter right away, with sparks flying from his pen."},
    {"While", "While the teacher was writing on the board, the hamster escaped."},
    {"All of a sudden", "All of a sudden, the lights went out and the piano began to play by itself."},
    {"Suddenly", "Suddenly, the ground began to shake under our feet."},
    {"As soon as", "As soon as the bell rang, the ghost floated out of the classroom."},
    {"At once", "The dog understood at once that the biscuit tin was empty."},
};

// 3 Future
constexpr rewoWordRow kFuture[] = {
    {"Tomorrow", "Tomorrow, we will sail to the island where the parrots sing opera."},
    {"Soon", "Soon the snow will cover the whole village like a white blanket."},
    {"Later", "Later, when the moon is full, the wolves will start their concert."},
    {"Shortly", "The train to the North Pole will leave shortly, so hurry up!"},
    {"Next", "Next, the detective will look for footprints in the garden."},
    {"Any second now", "Any second now, the volcano is going to burp a cloud of smoke."},
    {"After", "After the storm, we will search the beach for treasure."},
    {"Then", "First we will build a raft, and then we will cross the river."},
    {"In the future", "In the future, robots will walk our dogs and tidy our rooms."},
    {"From now on", "From now on, I will feed my pet monster only vegetables."},
};

// 4 Rhythm
constexpr rewoWordRow kRhythm[] = {
    {"Every day", "Every day, the old fisherman tells the seagulls a new story."},
    {"Every time", "Every time I sneeze, my little dragon sneezes fire."},
    {"Often", "The fairy often forgets where she left her wand."},
    {"Sometimes", "Sometimes the moon comes down to play hopscotch with us."},
    {"Once in a while", "Once in a while, the grumpy troll smiles at the children."},
    {"Occasionally", "Occasionally, a shooting star falls into Grandma's garden."},
    {"Rarely", "Pirates rarely have a bath, so their ship smells of old socks."},
    {"Usually", "Usually, the castle ghost goes to bed at midnight."},
    {"Regularly", "The astronaut regularly waves at the Earth from her window."},
    {"Frequently", "My teddy bear frequently goes on adventures while I am asleep."},
    {"Daily", "The giant drinks a bath full of milk daily."},
};

// 5 Addition
constexpr rewoWordRow kAddition[] = {
    {"And", "The cat and the mouse decided to become best friends."},
    {"Also", "The robot can dance, and it can also bake biscuits."},
    {"Furthermore", "The cave was dark. Furthermore, it smelt of rotten eggs."},
    {"In addition", "In addition to his sword, the knight carried a rubber duck."},
    {"In other words", "The dragon was ravenous. In other words, he was very, very hungry!"},
    {"For example", "Aliens love strange food, for example gherkins with chocolate."},
    {"As well", "The queen invited the frogs to her party, and the snails as well."},
    {"Besides", "Besides being a great cook, the witch is an excellent skateboarder."},
    {"Likewise", "The prince bowed to the princess, and she likewise bowed to him."},
    {"Indeed", "It was indeed the biggest pumpkin anyone had ever seen."},
    {"On top of that", "We got lost in the jungle, and on top of that, it started to rain."},
    {"By the way", "By the way, did you know that my shoes can talk?"},
};

// 6 Comparison
constexpr rewoWordRow kComparison[] = {
    {"However", "The monster looked scary. However, he only wanted a hug."},
    {"Contrary to", "Contrary to what everybody thinks, giants are afraid of mice."},
    {"Compared to", "Compared to the whale, our boat looked like a tiny toy."},
    {"Similarly", "Birds build nests in trees. Similarly, our elves build houses in mushrooms."},
    {"In the same way", "The kitten follows its mother in the same way a shadow follows you."},
    {"Equally", "The twins were equally brave when they entered the haunted house."},
    {"Likewise", "The owl was wise, and her little owlets were likewise clever."},
    {"All the same", "The bridge was shaking; all the same, we crossed it."},
    {"Just like", "My little sister roars just like a lion when she is hungry."},
    {"Whereas", "The tortoise walked slowly, whereas the hare ran like the wind."},
    {"On the other hand", "The castle was cold. On the other hand, it had a wonderful slide."},
};

// 7 Cause
constexpr rewoWordRow kCause[] = {
    {"Because", "The dragon could not sleep because his bed was too small."},
    {"Since", "Since it was raining frogs, we stayed inside all day."},
    {"Thanks to", "Thanks to her magic shoes, Mia ran faster than the wind."},
    {"Considering", "Considering how hungry the bear looked, we gave him all our honey."},
    {"Due to", "The picnic was cancelled due to a very grumpy thundercloud."},
    {"As a result", "The wizard sneezed in the middle of his spell. As a result, the king turned blue."},
    {"Hence", "The bridge was made of sweets, hence the ants' excitement."},
    {"So", "The cake was too big for the oven, so the baker asked a giant for help."},
    {"Consequently", "The spaceship ran out of fuel; consequently, it landed on a farm."},
    {"Therefore", "The map was upside down; therefore, the pirates found nothing."},
    {"In that case", "The troll is asleep? In that case, we can tiptoe across his bridge."},
    {"If… then", "If the weather is nice, then we will be able to go skating."},
};

// 8 Effect
constexpr rewoWordRow kEffect[] = {
    {"So", "The volcano started to rumble, so everyone ran down the mountain."},
    {"If… then", "If you feed a gremlin after midnight, then you will have a very busy night."},
    {"Following", "Following the storm, the beach was covered with shiny shells."},
    {"For this reason", "The castle was full of ghosts. For this reason, nobody wanted to buy it."},
    {"Therefore", "The giant had lost his glasses; therefore, he said hello to a tree."},
    {"As a result", "The robot drank some lemonade. As a result, it started to hiccup sparks."},
    {"Thus", "The fox tricked the crow and thus got the cheese."},
    {"So that", "The bridge had fallen down, so that we had to swim across the river."},
    {"This explains",
     "The biscuit tin is empty and the dog has crumbs on his nose. This explains everything!"},
    {"Consequently", "The fairy forgot her wand; consequently, the pumpkin stayed a pumpkin."},
    {"Accordingly", "The captain saw the storm coming and steered the ship accordingly."},
    {"Because of that", "The lift was broken. Because of that, the elephant took the stairs."},
};

// 9 Beginning
constexpr rewoWordRow kBeginning[] = {
    {"Once upon a time", "Once upon a time, in a land made of chocolate, lived a very sticky king."},
    {"A long time ago", "A long time ago, the moon had a little sister who lived in the sea."},
    {"There was once", "There was once a dragon who was afraid of the dark."},
    {"In the past", "In the past, people believed that giants lived in the mountains."},
    {"In those days", "In those days, cats could talk and dogs wrote poems."},
    {"When", "When I woke up, my bedroom was full of butterflies."},
    {"Since", "Since the day the wizard left, the village clock has been running backwards."},
    {"Before", "Before the story begins, you must promise to keep a secret."},
    {"First", "First, the little mouse packed her suitcase for the big trip."},
    {"To begin with", "To begin with, I am going to give you some advice."},
    {"At the beginning", "At the beginning of our adventure, we had only a map and a torch."},
    {"At first", "At first, nobody believed that the old boot was magic."},
};

// 10 Linking
constexpr rewoWordRow kLinking[] = {
    {"And", "The knight grabbed his shield and jumped on his horse."},
    {"Then", "The door creaked open. Then a tiny green hand waved at us."},
    {"Finally", "We searched the whole house and finally found the kitten asleep in the piano."},
    {"Just as", "Just as the clock struck twelve, the statue started to dance."},
    {"After", "After lunch, the pirates took a nap on the deck."},
    {"So", "A bear was sleeping on the path, so we took the long way round."},
    {"At the same time", "The phone rang and, at the same time, someone knocked at the door."},
    {"While", "While the giant was snoring, Tom climbed down the beanstalk."},
    {"Next", "Next, the explorers opened the dusty old chest."},
    {"Afterwards", "We went skating on the lake. Afterwards, we drank hot chocolate with the penguins."},
    {"Later on", "Later on, the little dragon learned to fly all by himself."},
};

// 11 Conclusion
constexpr rewoWordRow kConclusion[] = {
    {"Finally", "Finally, the prince and the frog became the best of friends."},
    {"In the end", "In the end, the monster under the bed was just a lost sock."},
    {"At the end", "At the end of the day, the tired explorers fell asleep under the stars."},
    {"After all", "The witch was not so bad after all: she baked us a delicious pie."},
    {"In brief", "In brief, it was the strangest school day of my whole life."},
    {"All in all", "All in all, our trip to the moon was a great success."},
    {"And so it was", "And so it was that the little cloud learned to love the rain."},
    {"To conclude", "To conclude, never lend your broom to a clumsy witch!"},
    {"Eventually", "Eventually, the lost kitten found its way back home."},
    {"When all is said and done", "When all is said and done, friends are the best treasure of all."},
    {"To close", "To close my story, I will tell you how the dragon and the knight shared a giant pizza."},
    {"All things considered", "All things considered, being a ghost is not so scary."},
};

// Row i becomes rewoPage[i], so the order here has to stay in step with the French table: row 3 is
// Future here and Futur there, both with the picture "ico MRt3". The fields are positional: name,
// description line, picture name, words. Naming an array in the last field makes a span that takes
// its length from the array, so one more word in kPast raises that section from 9 to 10 with no
// count to update. A thirteenth row does not compile; a forgotten one leaves an empty row at the
// end, which the check below rejects.
constexpr rewoSectionRow kSections[kRewoSectionCount] = {
    {"Place", "When I want to refer to places and spaces.",
     "ico MRlieux", kPlace},
    {"Past", "When I want to talk about things that have already happened.",
     "ico MRt1", kPast},
    {"Present", "When I want to talk about what is happening now.",
     "ico MRt2", kPresent},
    {"Future", "When I want to talk about what is going to happen later.",
     "ico MRt3", kFuture},
    {"Rhythm", "When I want to talk about how often something happens.",
     "ico MRt4", kRhythm},
    {"Addition", "When I want to add details and information.",
     "ico MRac1", kAddition},
    {"Comparison", "When I want to compare things.",
     "ico MRac2", kComparison},
    {"Cause", "When I want to explain the reasons for an event.",
     "ico MRce1", kCause},
    {"Effect", "When I want to reveal the consequences of an event.",
     "ico MRce2", kEffect},
    {"Beginning", "When I want to begin my story or a new section.",
     "ico MRdet1", kBeginning},
    {"Linking", "When I want to connect two ideas.",
     "ico MRdet2", kLinking},
    {"Conclusion", "When I want to conclude (end) my story or a specific section.",
     "ico MRdet3", kConclusion},
};

// Walks the finished kSections rather than the word arrays, so it judges what the palette will be
// given; an array that no row names is not looked at. It has to be constexpr to run inside the
// static_assert below, and that in turn needs kSections and the word arrays to be constexpr. Only
// the number of words is tested. A word that stands in several sections passes, as "So" does in
// Cause, Effect and Linking, and whether an example really uses its word is left to whoever edits
// the rows.
constexpr bool fitsThePalette() {
    // A row left out of the initialiser has a default span of size 0, and 0 is not above
    // kRewoMaxWords, so it is the empty() test that catches it. The upper test is strict: the 12
    // words of kPlace give 12 > 12, which is false, and pass, while a thirteenth would give 13 >
    // 12 and end the walk with false at once. The loop visits twelve rows however many are written
    // out, because the array's length is fixed by kRewoSectionCount.
    for (const rewoSectionRow& s : kSections)
        if (s.words.empty() || s.words.size() > kRewoMaxWords) return false;
    // Reached once no row has failed. The sizes met on the way are, in palette order, 12, 9, 12,
    // 10, 11, 12, 11, 12, 12, 12, 11 and 12. Seven sections are therefore full, and a new word
    // there has to take the place of an old one. Past has room for three more, Future for two, and
    // Rhythm, Comparison and Linking for one each.
    return true;
}
// Evaluated while compiling, so a section out of range stops the build and nothing is tested at
// run time. buildSections depends on this: it copies however many words a row has, and a
// thirteenth would go into choices unnoticed although the palette's grid has only three columns of
// four rows. The 12 in the message is plain text and does not follow kRewoMaxWords, so a change to
// that constant means rewording the message here and in the French table.
static_assert(fitsThePalette(), "every section holds 1 to 12 words");

}  // namespace rowsEN

// The array converts to a span of fixed extent because its length is kRewoSectionCount; another
// length would not compile. Nothing is copied here: the span points at kSections, which lives for
// the whole run, as do the word arrays and literals behind it, so a caller may keep the result.
// buildSections then copies the texts into the section's own strings. Row 1, for example, gives a
// section named "Past" with 9 words, choices[0] being "Once upon a time" and choicesExamp[0] the
// sentence about the little cloud.
std::span<const rewoSectionRow, kRewoSectionCount> rewoTableEN() { return rowsEN::kSections; }

}  // namespace globDrel
