/*
 * Makes up recipe collections from a seed, as database XML, as a program folder on disk or
 * directly as a TKolekcja. A Generator draws one GenRecipe at a time from Polish word tables;
 * AppendRecipe writes it as XML, while ToModel turns the same texts into a model recipe, so both
 * routes give the same recipes for the same options. Every draw advances one shared random state,
 * so adding, dropping or moving a draw changes all the recipes after it. The words are converted
 * to Windows-1250 when a generator is built, and the later steps work on those bytes.
 */
#include "gen_collection.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/database/database_loader.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin::bench {

namespace {

// Word tables in UTF-8 for readability; converted to Windows-1250 once per generator.

struct Forms {
    // The rows below are filled by position, so this order is binding, with d_lm ahead of d_lp. In
    // the szklanka row, for example, d_lm is szklanek and d_lp is szklanki.
    const char* nazwa;
    const char* m_lp;
    const char* m_lm;
    const char* d_lm;
    const char* d_lp;
};

// Recipe lines store only the nazwa of a unit, the first column; the other columns reach the
// output through the dictionary.
constexpr Forms kUnits[] = {
    {"g", "gram", "gramy", "gramów", "grama"},
    {"dag", "dekagram", "dekagramy", "dekagramów", "dekagrama"},
    {"kg", "kilogram", "kilogramy", "kilogramów", "kilograma"},
    {"ml", "mililitr", "mililitry", "mililitrów", "mililitra"},
    {"l", "litr", "litry", "litrów", "litra"},
    {"szt.", "sztuka", "sztuki", "sztuk", "sztuki"},
    {"szklanka", "szklanka", "szklanki", "szklanek", "szklanki"},
    {"łyżka", "łyżka", "łyżki", "łyżek", "łyżki"},
    {"łyżeczka", "łyżeczka", "łyżeczki", "łyżeczek", "łyżeczki"},
    {"szczypta", "szczypta", "szczypty", "szczypt", "szczypty"},
    {"ząbek", "ząbek", "ząbki", "ząbków", "ząbka"},
    {"plaster", "plaster", "plastry", "plastrów", "plastra"},
    {"pęczek", "pęczek", "pęczki", "pęczków", "pęczka"},
    {"opakowanie", "opakowanie", "opakowania", "opakowań", "opakowania"},
    {"puszka", "puszka", "puszki", "puszek", "puszki"},
    {"kostka", "kostka", "kostki", "kostek", "kostki"},
    {"garść", "garść", "garście", "garści", "garści"},
    {"filiżanka", "filiżanka", "filiżanki", "filiżanek", "filiżanki"},
    {"słoik", "słoik", "słoiki", "słoików", "słoika"},
    {"torebka", "torebka", "torebki", "torebek", "torebki"},
    {"listek", "listek", "listki", "listków", "listka"},
};

// The nazwa need not equal m_lp: potatoes are listed as ziemniaki with m_lp ziemniak. Recipe lines
// use nazwa, while ingredients embedded in a description use d_lm or d_lp.
constexpr Forms kIngredients[] = {
    {"jajko", "jajko", "jajka", "jajek", "jajka"},
    {"mąka pszenna", "mąka pszenna", "mąki pszenne", "mąki pszennej", "mąki pszennej"},
    {"mąka ziemniaczana", "mąka ziemniaczana", "mąki ziemniaczane", "mąki ziemniaczanej",
     "mąki ziemniaczanej"},
    {"cukier", "cukier", "cukry", "cukru", "cukru"},
    {"cukier puder", "cukier puder", "cukry pudry", "cukru pudru", "cukru pudru"},
    {"sól", "sól", "sole", "soli", "soli"},
    {"pieprz", "pieprz", "pieprze", "pieprzu", "pieprzu"},
    {"masło", "masło", "masła", "masła", "masła"},
    {"mleko", "mleko", "mleka", "mleka", "mleka"},
    {"śmietana", "śmietana", "śmietany", "śmietany", "śmietany"},
    {"cebula", "cebula", "cebule", "cebuli", "cebuli"},
    {"czosnek", "czosnek", "czosnki", "czosnku", "czosnku"},
    {"marchew", "marchew", "marchwie", "marchwi", "marchwi"},
    {"ziemniaki", "ziemniak", "ziemniaki", "ziemniaków", "ziemniaków"},
    {"pomidor", "pomidor", "pomidory", "pomidorów", "pomidora"},
    {"papryka", "papryka", "papryki", "papryki", "papryki"},
    {"ogórek", "ogórek", "ogórki", "ogórków", "ogórka"},
    {"kapusta", "kapusta", "kapusty", "kapusty", "kapusty"},
    {"buraki", "burak", "buraki", "buraków", "buraków"},
    {"seler", "seler", "selery", "selera", "selera"},
    {"por", "por", "pory", "pora", "pora"},
    {"groszek", "groszek", "groszki", "groszku", "groszku"},
    {"fasola", "fasola", "fasole", "fasoli", "fasoli"},
    {"ryż", "ryż", "ryże", "ryżu", "ryżu"},
    {"kasza gryczana", "kasza gryczana", "kasze gryczane", "kaszy gryczanej", "kaszy gryczanej"},
    {"makaron", "makaron", "makarony", "makaronu", "makaronu"},
    {"bułka tarta", "bułka tarta", "bułki tarte", "bułki tartej", "bułki tartej"},
    {"drożdże", "drożdże", "drożdże", "drożdży", "drożdży"},
    {"olej", "olej", "oleje", "oleju", "oleju"},
    {"oliwa", "oliwa", "oliwy", "oliwy", "oliwy"},
    {"ocet", "ocet", "octy", "octu", "octu"},
    {"miód", "miód", "miody", "miodu", "miodu"},
    {"twaróg", "twaróg", "twarogi", "twarogu", "twarogu"},
    {"ser żółty", "ser żółty", "sery żółte", "sera żółtego", "sera żółtego"},
    {"boczek", "boczek", "boczki", "boczku", "boczku"},
    {"kiełbasa", "kiełbasa", "kiełbasy", "kiełbasy", "kiełbasy"},
    {"mięso mielone", "mięso mielone", "mięsa mielone", "mięsa mielonego", "mięsa mielonego"},
    {"schab", "schab", "schaby", "schabu", "schabu"},
    {"kurczak", "kurczak", "kurczaki", "kurczaków", "kurczaka"},
    {"wołowina", "wołowina", "wołowiny", "wołowiny", "wołowiny"},
    {"ryba", "ryba", "ryby", "ryb", "ryby"},
    {"śledź", "śledź", "śledzie", "śledzi", "śledzia"},
    {"grzyby", "grzyb", "grzyby", "grzybów", "grzybów"},
    {"pieczarki", "pieczarka", "pieczarki", "pieczarek", "pieczarek"},
    {"jabłko", "jabłko", "jabłka", "jabłek", "jabłka"},
    {"cytryna", "cytryna", "cytryny", "cytryn", "cytryny"},
    {"śliwki", "śliwka", "śliwki", "śliwek", "śliwek"},
    {"rodzynki", "rodzynek", "rodzynki", "rodzynek", "rodzynek"},
    {"orzechy włoskie", "orzech włoski", "orzechy włoskie", "orzechów włoskich",
     "orzechów włoskich"},
    {"mak", "mak", "maki", "maku", "maku"},
    {"cynamon", "cynamon", "cynamony", "cynamonu", "cynamonu"},
    {"proszek do pieczenia", "proszek do pieczenia", "proszki do pieczenia", "proszku do pieczenia",
     "proszku do pieczenia"},
    {"żelatyna", "żelatyna", "żelatyny", "żelatyny", "żelatyny"},
    {"koperek", "koperek", "koperki", "koperku", "koperku"},
    {"natka pietruszki", "natka pietruszki", "natki pietruszki", "natki pietruszki",
     "natki pietruszki"},
    {"liść laurowy", "liść laurowy", "liście laurowe", "liści laurowych", "liścia laurowego"},
    {"ziele angielskie", "ziele angielskie", "ziela angielskie", "ziela angielskiego",
     "ziela angielskiego"},
    {"majeranek", "majeranek", "majeranki", "majeranku", "majeranku"},
    {"chrzan", "chrzan", "chrzany", "chrzanu", "chrzanu"},
    {"musztarda", "musztarda", "musztardy", "musztardy", "musztardy"},
    {"woda", "woda", "wody", "wody", "wody"},
    {"wino białe", "wino białe", "wina białe", "wina białego", "wina białego"},
    {"czekolada", "czekolada", "czekolady", "czekolad", "czekolady"},
    {"kakao", "kakao", "kakao", "kakao", "kakao"},
    {"żółtko", "żółtko", "żółtka", "żółtek", "żółtka"},
};

// Names cooks write on lines that the dictionary does not know.
constexpr const char* kLooseIngredients[] = {
    "sos sojowy", "kminek", "imbir", "bazylia", "przyprawa do zup", "gałka muszkatołowa"};

// The order sets the frequency, because categories are drawn with Skewed. Of these 40 entries the
// first gets about 16% of the draws (the square root of 1/40) and the last only a little over 1%,
// so moving an entry changes which category is the largest.
constexpr const char* kCategories[] = {
    "Zupy",          "Dania mięsne",      "Ciasta",        "Sałatki",      "Desery",
    "Dania jarskie", "Potrawy z drobiu",  "Dania rybne",   "Surówki",      "Sosy",
    "Przystawki",    "Pierogi",           "Kluski",        "Naleśniki",    "Napoje",
    "Przetwory",     "Potrawy z grzybów", "Wigilia",       "Wielkanoc",    "Boże Narodzenie",
    "Dla dzieci",    "Dania szybkie",     "Dania z kaszy", "Dania z ryżu", "Makarony",
    "Pieczywo",      "Śniadania",         "Kolacje",       "Grill",        "Zapiekanki",
    "Kanapki",       "Koktajle",          "Nalewki",       "Lody",         "Torty",
    "Pasztety",      "Marynaty",          "Kiszonki",      "Dania z jaj",  "Ciasteczka",
};

// Drawn with Skewed as well: the first of the 18 entries takes about 24% of the draws.
constexpr const char* kCuisines[] = {
    "polska",     "staropolska", "litewska",  "ukraińska", "żydowska", "węgierska",
    "włoska",     "francuska",   "niemiecka", "czeska",    "rosyjska", "grecka",
    "hiszpańska", "chińska",     "śląska",    "kaszubska", "góralska", "meksykańska",
};

// Titles are written into an attribute without escaping, so neither these words nor the
// descriptors may contain a quotation mark, an ampersand or a less-than sign. The same holds for
// the other tables that feed attributes.
constexpr const char* kDishes[] = {
    "Zupa",    "Barszcz", "Rosół",  "Żurek",   "Kapuśniak",  "Krupnik",  "Gulasz",    "Bigos",
    "Pieczeń", "Kotlety", "Schab",  "Pierogi", "Kluski",     "Placki",   "Naleśniki", "Sałatka",
    "Surówka", "Sos",     "Ciasto", "Sernik",  "Szarlotka",  "Makowiec", "Babka",     "Piernik",
    "Tort",    "Kompot",  "Kisiel", "Budyń",   "Galaretka",  "Pasztet",  "Zrazy",     "Gołąbki",
    "Racuchy", "Kopytka", "Leczo",  "Risotto", "Zapiekanka", "Pulpety",  "Potrawka",  "Krem",
};

constexpr const char* kDescriptors[] = {
    "z grzybami",   "po staropolsku", "babci Zosi",   "z jabłkami",      "po litewsku",
    "z kaszą",      "pomidorowa",     "ogórkowa",     "z boczkiem",      "na słodko",
    "z kapustą",    "po góralsku",    "z serem",      "wiosenna",        "świąteczna",
    "z rodzynkami", "na ostro",       "po węgiersku", "z ziemniakami",   "domowa",
    "z makiem",     "cioci Hani",     "z cebulką",    "w sosie własnym", "z koperkiem",
    "z orzechami",  "wigilijna",      "letnia",       "z czosnkiem",     "po śląsku",
};

constexpr const char* kAuthors[] = {"Anna K.",  "Maria Nowak", "Zofia",     "Krystyna W.",
                                    "redakcja", "Halina",      "Teresa M.", "Jan Kowalski",
                                    "Barbara",  "Elżbieta",    "Danuta",    "Irena S."};

// These become element content, which is escaped, so they may hold ampersands and quotation marks.
// Some do on purpose of the data: a reader has to resolve entities in the descriptions.
constexpr const char* kSentences[] = {
    "Wszystkie składniki dokładnie wymieszać.",
    "Piec w temperaturze 180 stopni przez około 40 minut.",
    "Podawać na gorąco z ziemniakami & surówką.",
    "Cebulę drobno posiekać i zeszklić na maśle.",
    "Mięso umyć, osuszyć i natrzeć przyprawami.",
    "Gotować na małym ogniu pod przykryciem, od czasu do czasu mieszając.",
    "Doprawić solą i pieprzem do smaku.",
    "Ciasto rozwałkować na grubość pół centymetra i wykrawać krążki.",
    "Na koniec posypać natką pietruszki.",
    "Babcia mawiała: \"im dłużej się gotuje, tym lepsze\".",
    "Odstawić w chłodne miejsce na całą noc.",
    "Warzywa obrać i pokroić w kostkę.",
    "Zagotować wodę z liściem laurowym i zielem angielskim.",
    "Żółtka utrzeć z cukrem na puszystą masę.",
    "Białka ubić na sztywną pianę i delikatnie połączyć z masą.",
    "Formę wysmarować masłem i wysypać bułką tartą.",
    "Smażyć z obu stron na złoty kolor.",
    "Przełożyć do słoików & pasteryzować 15 minut.",
    "Można podać z kwaśną śmietaną lub jogurtem.",
    "Sos zagęścić mąką rozprowadzoną w zimnej wodzie.",
    "Przepis pochodzi z zeszytu \"Kuchnia mojej mamy\".",
    "Kluski wrzucać na osoloną wrzącą wodę i gotować do wypłynięcia.",
    "Ostudzić i pokroić w plastry.",
    "Dodać przeciśnięty przez praskę czosnek.",
};

constexpr const char* kRemarks[] = {
    "drobno posiekana", "do smaku",         "starte na tarce", "pokrojone w kostkę",
    "opcjonalnie",      "najlepiej domowe", "świeże",          "w temperaturze pokojowej"};

// The model route passes each of these to ParseIlosc, so a new entry must be a form it reads: a
// whole number, a comma decimal, a fraction or a whole number with a fraction.
constexpr const char* kQuantities[] = {"1",   "2",   "3",   "4",   "1 1/2", "1/2",   "3/4",
                                       "1/4", "0,5", "250", "100", "500",   "2 1/2", "0,25",
                                       "150", "1,5", "6",   "200", "50",    "10"};

// Abbreviations that stay the same after any number, so the embedded ingredient text needs no
// inflected unit.
constexpr const char* kBulkUnits[] = {"g", "dag", "kg", "ml", "l", "szt."};

// Repetition is the weighting: 4 fills three of the twelve places and so is drawn a quarter of the
// time, 6 a sixth, and each other value a twelfth.
constexpr const char* kPortions[] = {"4", "4", "4", "2", "6", "6", "8", "3", "5", "10", "12", "1"};

// splitmix64: tiny, fast and the same on every platform (unlike the std distributions).
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        // The state moves on before it is mixed, so a seed of 0 works like any other. The
        // arithmetic is unsigned and wraps on overflow by definition, which the additions and
        // multiplications here depend on.
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    // True with the given percentage.
    bool Percent(unsigned p) { return Below(100) < p; }
    // Between lo and hi inclusive.
    int Between(int lo, int hi) { return lo + static_cast<int>(Below(hi - lo + 1)); }
    // 0..n-1, skewed towards 0 so that a few categories hold most recipes.
    std::size_t Skewed(std::size_t n) {
        // The shift keeps the top 53 bits, as many as a double holds exactly, and the divisor is 2
        // to the 53rd, so u lies from 0 up to but not including 1.
        const double u = static_cast<double>(Next() >> 11) / 9007199254740992.0;
        // Squaring pulls the values down: with n = 40, u = 0.5 gives 0.25 * 40 = 10, so half of
        // all draws land on the first ten entries. Since u stays below 1, the index stays below n
        // for the table sizes used here.
        return static_cast<std::size_t>(u * u * static_cast<double>(n));
    }

private:
    uint64_t state_;
};

// Taking the array by reference lets the compiler deduce its length, so a table can grow without a
// count to update.
template <std::size_t N> std::vector<std::string> Cp(const char* const (&words)[N]) {
    std::vector<std::string> out;
    for (const char* w : words)
        out.push_back(Utf8ToCp1250(w));
    return out;
}

// Serves both tables. Units are held as TSlwSkladnik too, so that one AppendDictionary can write
// either list, and GenerateCollection rebuilds them for the unit dictionary.
template <std::size_t N> std::vector<TSlwSkladnik> CpForms(const Forms (&forms)[N]) {
    std::vector<TSlwSkladnik> out;
    for (const Forms& f : forms) {
        out.push_back({Utf8ToCp1250(f.nazwa), Utf8ToCp1250(f.m_lp), Utf8ToCp1250(f.m_lm),
                       Utf8ToCp1250(f.d_lm), Utf8ToCp1250(f.d_lp)});
    }
    return out;
}

// One recipe as the file writes it: attribute texts ("" = attribute left out), plain text.
struct GenLine {
    // The amount stays text here: AppendRecipe writes this spelling, such as "1 1/2", unchanged,
    // and ToModel parses the same spelling.
    std::string nazwa, ilosc, jednostka, uwagi;
};

struct GenRecipe {
    // Numbers, dates and times are kept as text so that an empty string can mean that the
    // attribute is absent, which a plain number could not tell from 0.
    std::string tytul, autor, tervina, ocena, zdjecie, kalorie, data, porcje, czas;
    bool ulubione = false;
    std::vector<GenLine> lines;
    std::vector<std::string> kategorie;
    // The pieces of the description in order. AppendRecipe puts a line break element between them,
    // while ToModel hands them over as separate entries.
    std::vector<std::string> opis;
};

// The word tables in Windows-1250.
struct Words {
    std::vector<TSlwSkladnik> units = CpForms(kUnits);
    std::vector<TSlwSkladnik> ingredients = CpForms(kIngredients);
    std::vector<std::string> loose = Cp(kLooseIngredients);
    std::vector<std::string> categories = Cp(kCategories);
    std::vector<std::string> cuisines = Cp(kCuisines);
    std::vector<std::string> dishes = Cp(kDishes);
    std::vector<std::string> descriptors = Cp(kDescriptors);
    std::vector<std::string> authors = Cp(kAuthors);
    std::vector<std::string> sentences = Cp(kSentences);
    std::vector<std::string> remarks = Cp(kRemarks);
    std::vector<std::string> quantities = Cp(kQuantities);
    std::vector<std::string> bulkUnits = Cp(kBulkUnits);
    std::vector<std::string> portions = Cp(kPortions);
    std::string ingredientsMarker = Utf8ToCp1250("Składniki: $$: ");
};

// The table must not be empty, because Below takes the remainder by its size. The reference points
// into the table, so it is valid only as long as the Words that holds it.
template <class T> const T& Pick(Rng& rng, const std::vector<T>& v) {
    return v[rng.Below(v.size())];
}

// Expects 0 to 99: 7 gives "07" and 45 gives "45". A larger number would produce a character that
// is not a digit in the first place.
std::string TwoDigits(int n) {
    return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
}

// A few names written with a lower-case first letter, as in real collections.
std::string Respell(Rng& rng, std::string name) {
    // The draw comes first in the condition, so it is used up whatever the name is. Only an ASCII
    // capital is changed: "Zupy" can become "zupy", while a name starting with a Polish letter
    // such as "Śniadania" keeps its spelling.
    if (rng.Percent(2) && !name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = char(name[0] - 'A' + 'a');
    return name;
}

class Generator {
public:
    explicit Generator(uint64_t seed) : rng_(seed) {}

    const Words& words() const { return w_; }

    // Gives the next recipe of an endless sequence; the caller decides when to stop. The
    // attributes are drawn first, then the categories, the ingredients and the description.
    GenRecipe Next() {
        GenRecipe r;
        FillAttributes(r);
        // One to three categories, each drawn on its own, so a recipe can name the same category
        // twice, even in two spellings after Respell.
        const std::size_t categories = 1 + rng_.Below(3);
        for (std::size_t i = 0; i < categories; ++i)
            r.kategorie.push_back(Respell(rng_, w_.categories[rng_.Skewed(w_.categories.size())]));
        // About one recipe in twenty gets no lines at all. Its ingredients go into the description
        // instead, and are pushed before the sentences so that they form its first piece.
        const bool embedded = rng_.Percent(5);
        if (embedded)
            r.opis.push_back(EmbeddedIngredients());
        else
            FillLines(r);
        // 4 to 12 pieces follow, each of one sentence or, in 60% of cases, two.
        const std::size_t pieces = 4 + rng_.Below(9);
        for (std::size_t i = 0; i < pieces; ++i) {
            std::string piece = Pick(rng_, w_.sentences);
            if (rng_.Percent(60))
                piece += " " + Pick(rng_, w_.sentences);
            r.opis.push_back(std::move(piece));
        }
        return r;
    }

private:
    void FillAttributes(GenRecipe& r) {
        // 40 dishes and 30 descriptors allow at most 1,200 titles of this short form, which about
        // 70% of the recipes keep. Titles therefore repeat in a large collection and cannot serve
        // as keys.
        r.tytul = Pick(rng_, w_.dishes) + " " + Pick(rng_, w_.descriptors);
        if (rng_.Percent(30))
            r.tytul += " " + Pick(rng_, w_.descriptors);
        r.autor = Pick(rng_, w_.authors);
        if (!rng_.Percent(10))
            r.tervina = Respell(rng_, w_.cuisines[rng_.Skewed(w_.cuisines.size())]);
        if (rng_.Percent(50))
            r.ocena = std::to_string(rng_.Between(1, 5));
        if (rng_.Percent(15))
            r.zdjecie = "zdjecia/" + std::to_string(rng_.Between(1, 99999)) + ".jpg";
        // A quarter of the recipes have no calories. Of the rest, 3% get exactly 350 or 700 and
        // the others a multiple of 10 from 80 to 1400.
        if (!rng_.Percent(25))
            r.kalorie = std::to_string(rng_.Percent(3) ? 350 * rng_.Between(1, 2)
                                                       : 10 * rng_.Between(8, 140));
        if (!rng_.Percent(10)) {
            // The day stops at 28 so that every combination is a real date, February included. A
            // result looks like 07-11-2004.
            r.data = TwoDigits(rng_.Between(1, 28)) + "-" + TwoDigits(rng_.Between(1, 12)) + "-" +
                     std::to_string(rng_.Between(2000, 2009));
        }
        r.porcje = Pick(rng_, w_.portions);
        if (!rng_.Percent(15))
            r.czas = Time();
        r.ulubione = rng_.Percent(5);
    }

    std::string Time() {
        if (rng_.Percent(10))
            return rng_.Percent(50) ? "0:45" : "1:30"; // the band thresholds themselves
        // Multiples of five from 5 minutes to 4 hours: a draw of 19 gives 95 minutes, written as
        // 1:35, and a draw of 1 gives 0:05.
        const int minutes = 5 * rng_.Between(1, 48);
        return std::to_string(minutes / 60) + ":" + TwoDigits(minutes % 60);
    }

    void FillLines(GenRecipe& r) {
        // 3 to 15 lines. Name, amount and unit are drawn independently, so a line has a realistic
        // shape but may pair an ingredient with a unit no cook would use.
        const std::size_t count = 3 + rng_.Below(13);
        for (std::size_t i = 0; i < count; ++i) {
            GenLine line;
            // About 8% of the lines take a name that is absent from the ingredient dictionary, so
            // a lookup by name has misses as well as hits.
            line.nazwa = rng_.Percent(8) ? Pick(rng_, w_.loose) : Pick(rng_, w_.ingredients).nazwa;
            line.ilosc = Pick(rng_, w_.quantities);
            // A tenth of the lines have no unit. The empty string leaves the attribute out of the
            // XML and becomes an empty unit in the model.
            if (!rng_.Percent(10))
                line.jednostka = Pick(rng_, w_.units).nazwa;
            if (rng_.Percent(20))
                line.uwagi = Pick(rng_, w_.remarks);
            r.lines.push_back(std::move(line));
        }
    }

    // "Składniki: $$: 250 g mąki pszennej, 3 szt. jajek $$" for a recipe without lines.
    std::string EmbeddedIngredients() {
        std::string text = w_.ingredientsMarker;
        // 2 to 7 ingredients, separated by commas. The marker opens the list and the final dollar
        // signs close it, so both ends are needed to tell it from the sentences that follow.
        const std::size_t count = 2 + rng_.Below(6);
        for (std::size_t i = 0; i < count; ++i) {
            const TSlwSkladnik& s = Pick(rng_, w_.ingredients);
            if (i > 0)
                text += ", ";
            text += Pick(rng_, w_.quantities) + " " + Pick(rng_, w_.bulkUnits) + " " +
                    (rng_.Percent(50) ? s.d_lm : s.d_lp);
        }
        return text + " $$";
    }

    Rng rng_;
    Words w_;
};

// Text content escaped as the file needs it (attribute values are written raw).
void AppendEscaped(std::string& out, std::string_view text) {
    // Going byte by byte is correct because Windows-1250 uses one byte for each character. A
    // greater-than sign passes unchanged, as XML allows it in ordinary text.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '<':
            out += "&lt;";
            break;
        default:
            out += c;
        }
    }
}

void AppendAttr(std::string& out, const char* name, std::string_view value) {
    // An empty value writes nothing, not an attribute with empty quotes. This is how a missing
    // author, rating or time in a GenRecipe becomes a missing attribute in the file.
    if (value.empty())
        return;
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

// The caller names the enclosing element and the entry element, since units and ingredients differ
// only in these. The attribute names contain a dot and are paired with the fields by hand, so a
// swap here would go unnoticed by the compiler.
void AppendDictionary(std::string& out, const char* list, const char* entry,
                      const std::vector<TSlwSkladnik>& forms) {
    out += std::string("    <") + list + ">\r\n";
    for (const TSlwSkladnik& f : forms) {
        out += std::string("      <") + entry;
        AppendAttr(out, "nazwa", f.nazwa);
        AppendAttr(out, "m.lp", f.m_lp);
        AppendAttr(out, "m.lm", f.m_lm);
        AppendAttr(out, "d.lm", f.d_lm);
        AppendAttr(out, "d.lp", f.d_lp);
        out += "/>\r\n";
    }
    out += std::string("    </") + list + ">\r\n";
}

void AppendRecipe(std::string& out, const GenRecipe& r) {
    out += "    <przepis";
    AppendAttr(out, "tytul", r.tytul);
    AppendAttr(out, "autor", r.autor);
    AppendAttr(out, "tervina", r.tervina);
    AppendAttr(out, "ocena", r.ocena);
    AppendAttr(out, "zdjecie", r.zdjecie);
    AppendAttr(out, "kalorie", r.kalorie);
    // Only a favourite carries the attribute; false becomes the empty string, which AppendAttr
    // leaves out.
    AppendAttr(out, "ulubione", r.ulubione ? "true" : "");
    AppendAttr(out, "data", r.data);
    AppendAttr(out, "porcje", r.porcje);
    AppendAttr(out, "czas", r.czas);
    out += ">\r\n";
    for (const std::string& k : r.kategorie) {
        out += "      <kategoria";
        AppendAttr(out, "nazwa", k);
        out += "/>\r\n";
    }
    for (const GenLine& l : r.lines) {
        out += "      <skladnik";
        AppendAttr(out, "nazwa", l.nazwa);
        AppendAttr(out, "ilosc", l.ilosc);
        AppendAttr(out, "jednostka", l.jednostka);
        out += '>';
        // The remark is the content of the element, so it is escaped. Without one the element is
        // still written as an opening and a closing tag with nothing between them.
        AppendEscaped(out, l.uwagi);
        out += "</skladnik>\r\n";
    }
    out += "      <opis>";
    for (std::size_t i = 0; i < r.opis.size(); ++i) {
        // The break stands only between pieces, so n pieces give n - 1 breaks. It is appended
        // directly because escaping would turn the tag into text.
        if (i > 0)
            out += "<br/>\r\n";
        AppendEscaped(out, r.opis[i]);
    }
    out += "</opis>\r\n    </przepis>\r\n";
}

// The declared encoding has to match the bytes that Cp and CpForms produce; changing one without
// the other would garble every Polish letter.
constexpr std::string_view kHeader = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                                     "<MelvaroExpress>\r\n";
constexpr std::string_view kRecipesOpen = "  <przepisy>\r\n";
constexpr std::string_view kFooter = "</MelvaroExpress>\r\n";

// The header and both dictionaries, which only the first file holds.
std::string FirstFilePrefix(const Words& words) {
    std::string out(kHeader);
    out += "  <slowniki>\r\n";
    AppendDictionary(out, "jednostki", "jednostka", words.units);
    AppendDictionary(out, "skladniki", "skladnik", words.ingredients);
    out += "  </slowniki>\r\n";
    return out;
}

// A recipe count other than 0 decides alone and the byte target is then ignored. With both at 0
// the answer is true at once, which gives a collection without recipes.
bool Enough(const GenOptions& o, std::size_t recipes, std::size_t bytes) {
    return o.recipes != 0 ? recipes >= o.recipes : bytes >= o.targetBytes;
}

// The files' contents: dictionaries in the first, recipes spread over `files`.
std::vector<std::string> GenerateFiles(const GenOptions& options, std::size_t files) {
    Generator gen(options.seed);
    std::vector<std::string> out(files);
    out[0] = FirstFilePrefix(gen.words());
    for (std::size_t f = 1; f < files; ++f)
        out[f] += kHeader;
    for (std::string& file : out)
        file += kRecipesOpen;
    // Counts the first file's opening and then the recipes. The openings of further files and all
    // closing tags are left out, so the total size ends somewhat above the byte target, also
    // because the last recipe is written whole.
    std::size_t bytes = out[0].size(), recipes = 0;
    while (!Enough(options, recipes, bytes)) {
        // Recipes are dealt out in turn: with 4 files, recipe 5 counted from 0 goes to out[1].
        // Reading the files one after another therefore gives a different order from the generated
        // one.
        std::string& file = out[recipes % files];
        const std::size_t before = file.size();
        AppendRecipe(file, gen.Next());
        bytes += file.size() - before;
        ++recipes;
    }
    for (std::string& file : out) {
        file += "  </przepisy>\r\n";
        file += kFooter;
    }
    return out;
}

// The counterpart of AppendRecipe for the route without XML. A field whose text is empty is not
// assigned, so it keeps the default of a new TPrzepis; a field added to GenRecipe has to be
// handled in both functions.
TPrzepis ToModel(const GenRecipe& g) {
    TPrzepis r;
    r.tytul = g.tytul;
    r.autor = g.autor;
    r.tervina = g.tervina;
    r.ocena = g.ocena;
    r.zdjecie = g.zdjecie;
    if (!g.kalorie.empty())
        r.kalorie = static_cast<int32_t>(std::strtol(g.kalorie.c_str(), nullptr, 10));
    r.ulubione = g.ulubione;
    // A date that cannot be parsed is reset to 0, so nothing half-read stays behind; the time
    // below is treated the same way.
    if (!g.data.empty() && !TryParseDate(g.data, r.data))
        r.data = 0;
    if (!g.porcje.empty())
        r.porcje = ParseIlosc(g.porcje);
    if (!g.czas.empty() && !TryParseTime(g.czas, r.czas))
        r.czas = 0;
    for (const GenLine& l : g.lines)
        r.skladniki.push_back({l.nazwa, ParseIlosc(l.ilosc), l.jednostka, l.uwagi});
    for (const std::string& k : g.kategorie)
        r.kategorie.push_back({k});
    r.opis = g.opis;
    return r;
}

} // namespace

std::string GenerateDatabaseXml(const GenOptions& options) {
    // The element of the temporary vector is an lvalue, so without the move the whole document,
    // possibly many megabytes, would be copied.
    return std::move(GenerateFiles(options, 1)[0]);
}

TKolekcja GenerateCollection(const GenOptions& options) {
    Generator gen(options.seed);
    TKolekcja k;
    for (const TSlwSkladnik& u : gen.words().units)
        k.slwJednostki.Add({u.nazwa, u.m_lp, u.m_lm, u.d_lm, u.d_lp});
    for (const TSlwSkladnik& s : gen.words().ingredients)
        k.slwSkladniki.Add(s);
    // The byte target needs the file's size, so it is measured on the written form.
    std::string scratch;
    // The same starting size as in GenerateFiles for one file, so with a byte target both routes
    // stop after the same recipe.
    std::size_t bytes = FirstFilePrefix(gen.words()).size() + kRecipesOpen.size();
    while (!Enough(options, k.przepisy.size(), bytes)) {
        const GenRecipe g = gen.Next();
        // Only a byte target needs the XML form; with a recipe count this writing is skipped. The
        // buffer is reused for each recipe, so its memory is not allocated anew every time.
        if (options.recipes == 0) {
            scratch.clear();
            AppendRecipe(scratch, g);
            bytes += scratch.size();
        }
        k.przepisy.push_back(ToModel(g));
    }
    return k;
}

void WriteProgramFolder(const std::filesystem::path& dir, const GenOptions& options, bool split) {
    std::filesystem::create_directories(dir / "data");
    // With split, one file is made for each name in kDatabaseFiles. Otherwise only the first is
    // written, and files with the other names already in the folder stay as they are.
    const std::vector<std::string> files =
        GenerateFiles(options, split ? kDatabaseFiles.size() : 1);
    for (std::size_t i = 0; i < files.size(); ++i)
        WriteFileAtomic(dir / "data" / kDatabaseFiles[i], files[i]);
}

TKolekcja BenchCollection(std::size_t recipes) {
    // The variable replaces the generated data with an existing program folder, and the requested
    // number of recipes then has no effect. Benchmarks should report the size they find, not the
    // one they asked for.
    if (const char* dir = std::getenv("SOLVARIN_BENCH_DIR")) {
        TKolekcja k;
        LoadProgramFolder(dir, k);
        return k;
    }
    GenOptions options;
    // A count other than 0 makes Enough go by recipes, so no XML is produced on the way. The seed
    // keeps its default, so repeated runs measure the same collection.
    options.recipes = recipes;
    return GenerateCollection(options);
}

} // namespace solvarin::bench
