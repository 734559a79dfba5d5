/*
 * Loads nine fixed tables of names into the caller's lists. LoadNames hands each table to Fill,
 * which empties the target list and writes the table into it from entry 1. Nothing is drawn here,
 * and the tables themselves never change; the loaded lists are the only result. Since a name's
 * weight is the number of times it stands in its table, the repeats and empty texts are data and
 * not clutter, and tidying them away changes how often the others come up.
 */
#include "core/career/rookie_names.hpp"

#include <array>

namespace tolvane {

namespace {

// The filled entries of each list, from index 1. Empty texts are deliberate: they make a
// draw that lands there go round again. Some names stand twice and are drawn twice as often.
constexpr std::array<const char*, 174> kFirstNames{{
    "John", "Scott", "Jim", "Mike", "Bob", "Bill", "Zorl", "Tom", "Dave", "Steve", "Mark", "Paul",
    "Joe", "Dan", "Chris", "Brian", "Kevin", "Jeff", "Gary", "Larry", "Tim", "Greg", "Ron", "Ken",
    "Rick", "Terry", "Randy", "Keith", "Eric", "Frank", "Ray", "Jerry", "Tony", "Matt", "Andy",
    "Doug", "Jack", "Don", "Carl", "Roger", "Dennis", "Walter", "Peter", "Harold", "Henry",
    "Arthur", "Ralph", "Roy", "Louis", "Earl", "Fred", "Wayne", "Billy", "Jimmy", "Bobby", "Johnny",
    "Eddie", "Willie", "Sam", "Al", "Lou", "Art", "Howard", "Eugene", "Russell", "Bruce", "Ernest",
    "Phil", "Craig", "Alan", "Shawn", "Sean", "Todd", "Chad", "Brad", "Troy", "Derek", "Marcus",
    "Jamal", "Darnell", "Tyrone", "Reggie", "Curtis", "Lamar", "Terrell", "Andre", "Antonio",
    "Jerome", "Cedric", "Dwayne", "Calvin", "Clarence", "Leon", "Marvin", "Otis", "Vernon",
    "Cornelius", "Desmond", "Rodney", "Byron", "Lance", "Kirk", "Dale", "Glenn", "Wade", "Clay",
    "Buck", "Rusty", "Chuck", "Hank", "Ted", "Ed", "Jason", "Justin", "Ryan", "Kyle", "Tyler",
    "Brandon", "Josh", "Adam", "Nathan", "Aaron", "Travis", "Dustin", "Cody", "Shane", "Corey",
    "Jeremy", "Zach", "Nick", "Luke", "Jake", "Ben", "Drew", "Grant", "Blake", "Cole", "Trent",
    "Brett", "Kurt", "Neil", "Stan", "Vince", "Vic", "Norm", "Lyle", "Floyd", "Lloyd", "Clyde",
    "Homer", "Elmer", "Chester", "Virgil", "Wilbur", "Rex", "Dutch", "Herb", "Merle", "Dwight",
    "Emmitt", "Deion", "Jerrell", "Quentin", "Isaac", "Elijah", "A.C.", "J.T.", "Billy Joe", "Bo",
    "Ty", "Mo", "John", "Mike", "Tom",
}};
// Entry 400 is a second Smith, and from 410 to 880 every tenth entry repeats the head of the list
// in order: entry 400 + 10 * k holds the name of entry k, for k from 1 to 48. So entry 420 is
// Johnson, like entry 2, and entry 880 is Morgan, like entry 48. Smith, at 1, 400 and 410, stands
// three times. The single empty text is entry 390, between McCormick and Holloway. Inserting or
// removing a name in the middle shifts all later entries and breaks this spacing, so exchange
// names in place.
constexpr std::array<const char*, 900> kSurnames{{
    "Smith", "Johnson", "Williams", "Jones", "Brown", "Davis", "Miller", "Wilson", "Moore",
    "Taylor", "Anderson", "Thomas", "Jackson", "White", "Harris", "Martin", "Thompson", "Robinson",
    "Clark", "Lewis", "Walker", "Hall", "Allen", "Young", "King", "Wright", "Hill", "Scott",
    "Green", "Adams", "Baker", "Nelson", "Carter", "Mitchell", "Roberts", "Turner", "Phillips",
    "Campbell", "Parker", "Evans", "Edwards", "Collins", "Stewart", "Morris", "Rogers", "Reed",
    "Cook", "Morgan", "Bell", "Murphy", "Bailey", "Cooper", "Richardson", "Cox", "Howard", "Ward",
    "Peterson", "Gray", "James", "Watson", "Brooks", "Kelly", "Sanders", "Price", "Bennett", "Wood",
    "Barnes", "Ross", "Henderson", "Coleman", "Jenkins", "Perry", "Powell", "Long", "Patterson",
    "Hughes", "Washington", "Butler", "Simmons", "Foster", "Bryant", "Alexander", "Russell",
    "Griffin", "Hayes", "Myers", "Ford", "Hamilton", "Graham", "Sullivan", "Wallace", "Woods",
    "Cole", "West", "Jordan", "Owens", "Reynolds", "Fisher", "Ellis", "Harrison", "Gibson",
    "McDonald", "Marshall", "Murray", "Freeman", "Wells", "Webb", "Simpson", "Stevens", "Tucker",
    "Porter", "Hunter", "Hicks", "Crawford", "Henry", "Boyd", "Vimm", "Mason", "Kennedy", "Warren",
    "Dixon", "Burns", "Gordon", "Shaw", "Holmes", "Rice", "Robertson", "Hunt", "Black", "Daniels",
    "Palmer", "Mills", "Nichols", "Grant", "Knight", "Ferguson", "Rose", "Stone", "Hawkins", "Dunn",
    "Perkins", "Hudson", "Spencer", "Gardner", "Stephens", "Payne", "Pierce", "Berry", "Matthews",
    "Arnold", "Wagner", "O'Leary", "Willis", "Ray", "Watkins", "Olson", "Carroll", "Duncan",
    "Snyder", "Hart", "Cunningham", "Bradley", "Lane", "Andrews", "Harper", "Fox", "Riley",
    "Armstrong", "Carpenter", "Weaver", "Greene", "Lawrence", "Elliott", "Sims", "Austin", "Peters",
    "Kelley", "Franklin", "Lawson", "Fields", "Ryan", "Schmidt", "Carr", "Wheeler", "Chapman",
    "Oliver", "Montgomery", "Richards", "Williamson", "Johnston", "Banks", "Meyer", "Bishop",
    "McCoy", "Howell", "Morrison", "Hansen", "Harvey", "Little", "Burton", "Stanley", "George",
    "Jacobs", "Reid", "Fuller", "Lynch", "Dean", "Gilbert", "Garrett", "Welch", "Larson", "Frazier",
    "Burke", "Hanson", "Day", "Bowman", "Fowler", "Brewer", "Hoffman", "Carlson", "Silva",
    "Pearson", "Holland", "Douglas", "Fleming", "Jensen", "Byrd", "Davidson", "Hopkins", "May",
    "Terry", "O'Brien", "Wade", "Walters", "Curtis", "Neal", "Caldwell", "Lowe", "Jennings",
    "Barnett", "Graves", "Horton", "Shelton", "Barrett", "Sutton", "Gregory", "McKinney", "Lucas",
    "Miles", "Craig", "Chambers", "Holt", "Lambert", "Fletcher", "Watts", "Bates", "Hale", "Rhodes",
    "Beck", "Newman", "Haynes", "McDaniel", "Bush", "Vaughn", "Parks", "Dawson", "Norris", "Hardy",
    "Love", "Steele", "Curry", "Powers", "Schultz", "Barker", "Page", "Ball", "Keller", "Chandler",
    "Weber", "Leonard", "Walsh", "Lyons", "Ramsey", "Wolfe", "Schneider", "Mullins", "Benson",
    "Sharp", "Bowen", "Daniel", "Barber", "Cummings", "Hines", "Baldwin", "Griffith", "Hubbard",
    "Reeves", "Warner", "Stevenson", "Burgess", "Tate", "Cross", "Garner", "Mann", "Mack", "Moss",
    "Thornton", "Dennis", "McGee", "Farmer", "Glover", "O'Connor", "Manning", "Cohen", "Harmon",
    "Rodgers", "Robbins", "Newton", "Todd", "Blair", "Higgins", "Ingram", "Reese", "Cannon",
    "Strickland", "Townsend", "Potter", "Goodwin", "Walton", "Rowe", "Hampton", "Patton", "Swanson",
    "Francis", "Goodman", "Yates", "Becker", "Erickson", "Hodges", "Conner", "Adkins", "Webster",
    "Norman", "Malone", "Hammond", "Flowers", "Cobb", "Moody", "Quinn", "Blake", "Maxwell", "Pope",
    "Floyd", "Osborne", "Paul", "McCarthy", "Lindsey", "Gibbs", "Tyler", "Gross", "Fitzgerald",
    "Stokes", "Doyle", "Sherman", "Saunders", "Wise", "Gill", "Greer", "Simon", "Waters", "Ballard",
    "Schwartz", "McBride", "Houston", "Christensen", "Klein", "Pratt", "Briggs", "Parsons",
    "McLaughlin", "Zimmerman", "French", "Buchanan", "Moran", "Copeland", "Roy", "Pittman", "Brady",
    "McCormick", "", "Holloway", "Brock", "O'Neal", "Poole", "Frank", "Logan", "Owen", "Bass",
    "Marsh", "Smith", "Drake", "Jefferson", "Morton", "Abbott", "Sparks", "Patrick", "Norton",
    "Huff", "Clayton", "Smith", "Massey", "Lloyd", "Carson", "Bowers", "Roberson", "Barton", "Lamb",
    "Harrington", "Casey", "Johnson", "Boone", "Clarke", "Mathis", "Singleton", "Wilkins", "Cain",
    "Bryan", "Underwood", "Hogan", "Williams", "McKenzie", "Collier", "Phelps", "McGuire",
    "Allison", "Bridges", "Wilkerson", "Nash", "Summers", "Jones", "Atkins", "Wilcox", "Pitts",
    "Conley", "Burnett", "Cochran", "Chase", "Davenport", "Hood", "Brown", "Gates", "Clay",
    "Sawyer", "Dickerson", "Hodge", "Flynn", "Nicholson", "Monroe", "Wolf", "Davis", "Morrow",
    "Kirk", "Randall", "Whitaker", "Skinner", "Ware", "Kirby", "Huffman", "Bradford", "Miller",
    "Gilmore", "Bruce", "Lang", "Combs", "Kramer", "Heath", "Hancock", "Gallagher", "Gaines",
    "Wilson", "Shaffer", "O'Donnell", "Short", "Wiggins", "Mathews", "McClain", "Fischer", "Wall",
    "Small", "Moore", "Melton", "Hensley", "Bond", "Dyer", "Cameron", "Grimes", "Wyatt", "Baxter",
    "Snow", "Taylor", "Mosley", "Shepherd", "Larsen", "Hoover", "Beasley", "Glenn", "Petersen",
    "Whitehead", "Meyers", "Anderson", "Keith", "Garrison", "Vincent", "Shields", "Horn", "Savage",
    "Olsen", "Schroeder", "Hartman", "Thomas", "Woodard", "Mueller", "Kemp", "Booth", "Calhoun",
    "Wiley", "Eaton", "Cline", "Harrell", "Jackson", "Lester", "Humphrey", "Parrish", "Hutchinson",
    "Hess", "Dorsey", "Bullock", "Beard", "Dalton", "White", "Vance", "Rich", "Blackwell", "York",
    "Johns", "Blankenship", "Pruitt", "Moses", "Callahan", "Harris", "Golden", "Hardin", "McDowell",
    "Carey", "Stafford", "Henson", "Wilkinson", "Booker", "Merritt", "Martin", "Atkinson", "Orr",
    "Decker", "Hobbs", "Preston", "Tanner", "Knox", "Stephenson", "Glass", "Thompson",
    "Knickerbocker", "Marks", "Hickman", "English", "Sweeney", "Strong", "Prince", "McClure",
    "Conway", "Robinson", "Walter", "Roth", "Maynard", "Farrell", "Lowery", "Hurst", "Nixon",
    "Weiss", "Ellison", "Clark", "Sloan", "Winters", "McLean", "Randolph", "Boyer", "McCall",
    "Gentry", "Kent", "Ayers", "Lewis", "Shannon", "Sexton", "Pace", "Hull", "Leblanc", "Browning",
    "Leach", "House", "Sellers", "Walker", "Herring", "Noble", "Foley", "Bartlett", "Landry",
    "Durham", "Walls", "Barr", "McKee", "Hall", "Bauer", "Rivers", "Everett", "Bradshaw", "Pugh",
    "Rush", "Estes", "Dodson", "Morse", "Allen", "Sheppard", "Weeks", "Bean", "Barron",
    "Livingston", "Middleton", "Spears", "Branch", "Blevins", "Young", "Kerr", "McConnell",
    "Hatfield", "Harding", "Ashley", "Herman", "Frost", "Giles", "Blackburn", "King", "Pennington",
    "Woodward", "Finley", "McIntosh", "Koch", "Best", "Solomon", "McCullough", "Christiansen",
    "Wright", "Dudley", "Nolan", "Blanchard", "Brennan", "Kane", "Benton", "Joyce", "Buckley",
    "Haley", "Hill", "Valentine", "Maddox", "Russo", "McKnight", "Buck", "Moon", "McMillan",
    "Crosby", "Berg", "Scott", "Dotson", "Mays", "Roach", "Church", "Richmond", "Meadows",
    "Faulkner", "Knapp", "Kline", "Green", "Barry", "Jacobson", "Gay", "Avery", "Hendricks",
    "Horne", "Shepard", "Hebert", "Cherry", "Adams", "McIntyre", "Whitney", "Waller", "Holman",
    "Donaldson", "Terrell", "Morin", "Gillespie", "Tillman", "Baker", "Sanford", "Bentley", "Peck",
    "Rollins", "Gamble", "Dickson", "Battle", "Howe", "Hinton", "Nelson", "Hurley", "Spence",
    "McNeil", "Case", "Petty", "Gould", "McFarland", "Sampson", "Carver", "Carter", "Bray",
    "Macdonald", "Stout", "Hester", "Dillon", "Farley", "Hopper", "Galloway", "Potts", "Mitchell",
    "Bernard", "Joyner", "Stein", "Osborn", "Mercer", "Bender", "Rowland", "Vanderpool", "Sykes",
    "Roberts", "Travis", "Pickett", "Crane", "Sears", "Mayo", "Dunlap", "Hayden", "Wilder", "McKay",
    "Turner", "Coffey", "McCarty", "Ewing", "Cooley", "Vaughan", "Bonner", "Cotton", "Holder",
    "Stark", "Phillips", "Ferrell", "Cantrell", "Fulton", "Lynn", "Lott", "Pollard", "Hooper",
    "Burch", "Mullen", "Campbell", "Fry", "Riddle", "Levy", "Duke", "Guy", "Britt", "Daugherty",
    "Berger", "Dillard", "Parker", "Alston", "Jarvis", "Frye", "Riggs", "Chaney", "Odom", "Duffy",
    "Fitzpatrick", "Merrill", "Evans", "Mayer", "Alford", "McPherson", "Donovan", "Cote", "Reilly",
    "Compton", "Mooney", "McGowan", "Edwards", "Craft", "Cleveland", "Clemons", "Wynn", "Nielsen",
    "Baird", "Stanton", "Snider", "Bright", "Collins", "Witt", "Stuart", "Hays", "Holden",
    "Rutledge", "Kinney", "Clements", "Slater", "Hahn", "Stewart", "Emerson", "Conrad", "Burks",
    "Delaney", "Pate", "Lancaster", "McAllister", "Sweet", "Justice", "Morris", "Tyson", "Sharpe",
    "Whitfield", "Talley", "Irwin", "Burris", "Ratliff", "McCray", "Madden", "Rogers", "Kaufman",
    "Beach", "Goff", "Cash", "Bolton", "McFadden", "Levine", "Good", "Byers", "Reed", "Kirkland",
    "Kidd", "Workman", "Carney", "Dale", "McLeod", "Holcomb", "England", "Finch", "Cook", "Head",
    "Burt", "Hendrix", "Haney", "Franks", "Sargent", "Downs", "Rasmussen", "Bird", "Morgan",
    "Hewitt", "Lindsay", "Foreman", "Vinson", "Hyde", "Forbes", "Gilliam", "Guthrie", "Wooten",
    "Huber", "Barlow", "Boyle", "McMahon", "Buckner", "Puckett", "Langley", "Knowles", "Cooke",
    "Whitley", "Noel",
}};
// Entries 1 to 52 hold nicknames and 53 to 68 are empty. A draw made evenly over all 68 meets an
// empty text 16 times in 68, a little under one in four.
constexpr std::array<const char*, 68> kNicknames{{
    "Tree", "Speed", "Shorty", "Night Train", "Bubba", "Moose", "Tank", "Bull", "Crazy Legs",
    "Hacksaw", "Boomer", "Bam", "Red", "Lefty", "Slim", "Tiny", "Ace", "Buzz", "Duke", "Flash",
    "Hoss", "Jumbo", "Killer", "Mad Dog", "Nitro", "Pistol", "Rocket", "Scooter", "Sarge", "Spider",
    "Stretch", "Truck", "Turbo", "Whizzer", "Wild Bill", "Bronco", "Cannonball", "Deacon", "Goose",
    "Hammer", "Ironhead", "Jet", "Moon", "Pee Wee", "Rock", "Skip", "Smoky", "Snake", "Sonny",
    "Tex", "Bear", "Champ", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
}};
// The 46 names end with Tomas, and ten empty texts fill entries 47 to 56. A new name can take the
// place of the first empty text: the size stays 56 and no other entry moves.
constexpr std::array<const char*, 56> kHispanicFirstNames{{
    "Pedro", "Luis", "Carlos", "Jose", "Juan", "Miguel", "Jorge", "Ramon", "Ricardo", "Roberto",
    "Fernando", "Javier", "Manuel", "Rafael", "Alejandro", "Eduardo", "Francisco", "Hector", "Raul",
    "Sergio", "Arturo", "Enrique", "Guillermo", "Julio", "Mario", "Oscar", "Pablo", "Ruben",
    "Salvador", "Alfredo", "Andres", "Armando", "Cesar", "Diego", "Emilio", "Ernesto", "Esteban",
    "Felipe", "Gustavo", "Ignacio", "Jaime", "Joaquin", "Marco", "Octavio", "Rodrigo", "Tomas", "",
    "", "", "", "", "", "", "", "", "",
}};
// Holds 45 names, Alvarez to Zamora, then ten empty texts at 46 to 55. The table is one entry
// shorter than that of the first names, so an index drawn for one does not suit the other and each
// needs its own bound. Drawn apart, the two give 46 * 45 = 2070 different full names.
constexpr std::array<const char*, 55> kHispanicSurnames{{
    "Alvarez", "Astacio", "Garcia", "Martinez", "Rodriguez", "Hernandez", "Lopez", "Gonzalez",
    "Perez", "Sanchez", "Ramirez", "Torres", "Flores", "Rivera", "Gomez", "Diaz", "Reyes",
    "Morales", "Cruz", "Ortiz", "Gutierrez", "Chavez", "Ramos", "Ruiz", "Mendoza", "Castillo",
    "Vargas", "Jimenez", "Moreno", "Romero", "Herrera", "Medina", "Aguilar", "Vega", "Castro",
    "Delgado", "Soto", "Guzman", "Nunez", "Salazar", "Estrada", "Fuentes", "Valdez", "Navarro",
    "Zamora", "", "", "", "", "", "", "", "", "", "",
}};
// Eleven names, Tariq to Nasir, and nine empty texts. An even draw over the 20 entries finds a
// name 11 times in 20, and drawing again after an empty text leaves the eleven equally likely, at
// 1 in 11 each. Jamal also stands among the general first names, so a first name alone does not
// tell which table it came from.
constexpr std::array<const char*, 20> kArabicFirstNames{{
    "Tariq", "Ahmad", "Hassan", "Karim", "Jamal", "Khalid", "Omar", "Rashid", "Samir", "Yusuf",
    "Nasir", "", "", "", "", "", "", "", "", "",
}};
// Ten names and ten empty texts, so half of all even draws over the table must be repeated. Mind
// the length of a new name: in the "Last,First" form of the career report the full name has 20
// characters, and Abdul-Hakeem with Khalid already takes 12 + 1 + 6 = 19 of them.
constexpr std::array<const char*, 20> kArabicSurnames{{
    "Hakim", "Rashad", "Abdul-Karim", "Al-Amin", "Mahmoud", "Shareef", "Abdullah", "Muhammad",
    "Saleem", "Abdul-Hakeem", "", "", "", "", "", "", "", "", "", "",
}};
// Only five names stand before fifteen empty texts. An even draw over the 20 entries hits a name
// one time in four, so finding one takes four draws on average; code that draws here must be ready
// to repeat many times.
constexpr std::array<const char*, 20> kEastAsianFirstNames{{
    "Hideki", "Tomokazu", "Kenji", "Takeshi", "Hiroshi", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "",
}};
// Twelve names and eight empty texts: on average five even draws over the table yield three names.
// With the five first names above there are 5 * 12 = 60 different full names, so repeats come soon
// in a large class.
constexpr std::array<const char*, 20> kEastAsianSurnames{{
    "Chen", "Kim", "Park", "Lee", "Wong", "Nakamura", "Tanaka", "Yamamoto", "Liu", "Zhang", "Choi",
    "Sato", "", "", "", "", "", "", "", "",
}};

// `N` comes from the table's own type, so no call has to state a count. That makes the declared
// size matter: if it is larger than the number of texts written out, the remaining elements are
// null pointers and not empty texts, and they would be assigned to the list here. Too many texts
// do not compile. Change a table's size and its texts together.
template <std::size_t N, class List>
void Fill(List& list, const std::array<const char*, N>& items) {
  // Stops the build when a table outgrows its list, because the copying loop has no bound of its
  // own. A table of exactly `Count` texts is allowed and fills the list to its last entry.
  static_assert(N <= List::Count);
  // Empties the whole list and not just its first `N` entries, so a name from an earlier load
  // cannot survive behind a shorter table. For the same reason the empty texts at the end of a
  // table add nothing to the loaded list: clearing alone leaves those entries the same.
  for (auto& name : list) name.clear();
  // The table counts from 0 and the list from 1: "Tree", element 0 of the nicknames, becomes entry
  // 1, and element 67 becomes entry 68. Without the + 1 the first text would fall on index 0,
  // before the first entry.
  for (std::size_t i = 0; i < N; ++i) list[static_cast<int>(i) + 1] = items[i];
}

}  // namespace

// Overwrites all nine lists, so a second call gives the same result as the first and any change
// made to them in between is lost. The size of a table is not stored with its list: code that
// draws from a list needs the bound from elsewhere, and whoever resizes a table must look at that
// bound too. The calls are independent of one another, so their order does not matter.
void LoadNames(RookieNameLists& names) {
  // John, Mike and Tom, at entries 1, 4 and 8, stand again at 172 to 174, the end of this table,
  // which gives them double weight. The table has no empty text.
  Fill(names.RookieFirstNames, kFirstNames);
  Fill(names.RookieSurnames, kSurnames);
  Fill(names.RookieNicknames, kNicknames);
  Fill(names.RookieHispanicFirstNames, kHispanicFirstNames);
  Fill(names.RookieHispanicSurnames, kHispanicSurnames);
  // The Arabic and East Asian tables all have 20 elements of the same type, so a mix-up among
  // these last four calls would compile and pass the size check. Only the names in each call keep
  // the right table with the right list.
  Fill(names.RookieArabicFirstNames, kArabicFirstNames);
  Fill(names.RookieArabicSurnames, kArabicSurnames);
  Fill(names.RookieEastAsianFirstNames, kEastAsianFirstNames);
  Fill(names.RookieEastAsianSurnames, kEastAsianSurnames);
}

}  // namespace tolvane
