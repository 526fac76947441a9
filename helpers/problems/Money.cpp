#include "helpers/problems/Money.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

#include "foundation/CString.h"
#include "foundation/MLogFile.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "helpers/problems/TextFormat.h"
#include "math/expression/MExpression.h"

namespace {

struct Currency
{
    char const* place;
    char const* singular;
    char const* plural;
    double rate;
};

Currency const kCurrencies[40] = {
    {"Europe", "Euro", "Euros", 0.761863},
    {"Japan", "Yen", "Yen", 117.423},
    {"India", "Rupee", "Rupees", 44.17},
    {"South Africa", "Rand", "Rand", 7.36855},
    {"Algeria", "Dinar", "Dinars", 71.2145},
    {"Thailand", "Baht", "Baht", 32.9493},
    {"Turkey", "New Lira", "New Lira", 1.419},
    {"the United Arab Emirates", "Dirham", "Dirhams", 3.67202},
    {"central Africa", "Franc CFA", "Franc CFA", 499.837},
    {"the eastern Caribbean islands", "Eastern Caribbean Dollar", "Eastern Caribbean Dollars", 2.67},
    {"Zambia", "Kwacha", "Kwacha", 4215},
    {"Sweden", "Kronor", "Kronor", 7.08712},
    {"South Korea", "Won", "Won", 947.233},
    {"Saudi Arabia", "Riyal", "Riyals", 3.74908},
    {"Russia", "Ruble", "Rubles", 26.229},
    {"Peru", "Nuevo Sole", "Nuevos Soles", 3.1847},
    {"Mexico", "Peso", "Pesos", 11.137},
    {"Kenya", "Shilling", "Shillings", 69.651},
    {"Switzerland", "Franc", "Francs", 1.22915},
    {"Albania", "Leke", "Leke", 95.5595},
    {"Argentina", "Peso", "Pesos", 3.1038},
    {"Croatia", "Kuna", "Kuna", 5.60488},
    {"Hungary", "Forint", "Forint", 191.207},
    {"Iceland", "Kronur", "Kronur", 67.1601},
    {"Indonesia", "Rupiah", "Rupiahs", 9212.18},
    {"Jordan", "Dinar", "Dinars", 0.708497},
    {"Malaysia", "Ringgit", "Ringgits", 3.50729},
    {"Oman", "Rial", "Rials", 0.385},
    {"the Philippines", "Peso", "Pesos", 48.4125},
    {"Poland", "Zlotych", "Zlotych", 2.95112},
    {"Moldova", "Lei", "Lei", 12.715},
    {"Tajikistan", "Somoni", "Somoni", 3.2138},
    {"Western Samoa", "Tala", "Tala", 2.75482},
    {"Uganda", "Shilling", "Shillings", 1760},
    {"Tonga", "Pa'anga", "Pa'anga", 2.06186},
    {"Egypt", "Pound", "Pounds", 5.70338},
    {"China", "Yuan", "Yuan", 7.739},
    {"Angola", "Kwanza", "Kwanza", 79.7649},
    {"Bolivia", "Boliviano", "Bolivianos", 7.9962},
    {"Kuwait", "Dinar", "Dinars", 0.28908},
};

struct SaleItem
{
    char const* item;
    int lowest;
    int highest;
};

SaleItem const kSaleItems[39] = {
    {"a sweater", 5, 50}, {"a hat", 2, 40}, {"a purse", 10, 200}, {"shoes", 20, 150},
    {"a book", 2, 100}, {"pants", 5, 80}, {"a shirt", 1, 90}, {"a car", 5000, 60000},
    {"a computer", 800, 4000}, {"a cell phone", 50, 250}, {"a camera", 90, 1000},
    {"a comic book", 1, 4}, {"concert tickets", 80, 200}, {"an MP3 player", 30, 260},
    {"shorts", 4, 60}, {"socks", 3, 30}, {"a tie", 3, 40}, {"a truck", 4000, 60000},
    {"an SUV", 3000, 60000}, {"a bicycle", 50, 2000}, {"a motorcycle", 2000, 15000},
    {"a CD", 12, 24}, {"a radio", 10, 80}, {"a jacket", 30, 600}, {"a calendar", 2, 15},
    {"a comb", 1, 4}, {"an oil change", 15, 40}, {"a computer game", 8, 50},
    {"a telescope", 20, 700}, {"a microscope", 6, 300}, {"a microphone", 4, 180},
    {"a puppy", 30, 400}, {"a kitten", 30, 250}, {"a parrot", 60, 600}, {"a goldfish", 1, 8},
    {"a lizard", 6, 50}, {"a pen", 1, 3}, {"a wagon", 9, 300}, {"a sled", 15, 170},
};

struct Grocery
{
    char const* item;
    char const* items;
    char const* unit;
    char const* units;
    double price;
};

Grocery const kGroceries[57] = {
    {"banana", "bananas", "banana", "bananas", 0.29},
    {"bag of potatoes", "bags of potatoes", "bag", "bags", 1.49},
    {"turnip", "turnips", "turnip", "turnips", 0.49},
    {"package of strawberries", "packages of strawberries", "package", "packages", 2.89},
    {"avocado", "avocados", "avocado", "avocados", 1.49},
    {"bunch of asparagus", "bunches of asparagus", "bunch", "bunches", 2.49},
    {"head of cabbage", "heads of cabbage", "head", "heads", 0.89},
    {"bag of carrots", "bags of carrots", "bag", "bags", 3.39},
    {"mango", "mangos", "mango", "mangos", 0.89},
    {"cantaloupe", "cantaloupes", "cantaloupe", "cantaloupes", 2.49},
    {"seedless watermelon", "seedless watermelons", "watermelon", "watermelons", 1.89},
    {"nectarine", "nectarines", "nectarine", "nectarines", 0.79},
    {"bag of yellow onions", "bags of yellow onions", "bag", "bags", 1.89},
    {"peach", "peaches", "peach", "peaches", 0.69},
    {"plum", "plums", "plum", "plums", 0.79},
    {"red potato", "red potatoes", "potato", "potatoes", 0.45},
    {"yellow potato", "yellow potatoes", "potato", "potatoes", 0.45},
    {"Fuji apple", "Fuji apples", "apple", "apples", 0.69},
    {"blood orange", "blood oranges", "orange", "oranges", 0.99},
    {"red pear", "red pears", "pear", "pears", 0.99},
    {"bag of radishes", "bags of radishes", "bag", "bags", 1.99},
    {"honey tangerine", "honey tangerines", "tangerine", "tangerines", 0.69},
    {"package of blackberries", "packages of blackberries", "package", "packages", 2.99},
    {"package of blueberries", "packages of blueberries", "package", "packages", 2.99},
    {"package of raspberries", "packages of raspberries", "package", "packages", 2.99},
    {"bunch of seedless black grapes", "bunches of seedless black grapes", "bunch", "bunches", 2.49},
    {"bunch of seedless green grapes", "bunches of seedless green grapes", "bunch", "bunches", 2.49},
    {"bunch of seedless red grapes", "bunches of seedless red grapes", "bunch", "bunches", 2.49},
    {"honeydew melon", "honeydew melons", "honeydew", "honeydews", 3.99},
    {"golden delicious apple", "golden delicious apples", "apple", "apples", 0.59},
    {"fruit basket", "fruit baskets", "basket", "baskets", 29.99},
    {"fruit platter", "fruit platters", "platter", "platters", 19.99},
    {"kiwi fruit", "kiwi fruit", "kiwi", "kiwi", 0.5},
    {"lemon", "lemons", "lemon", "lemons", 0.5},
    {"lime", "limes", "lime", "limes", 0.33},
    {"papaya", "papayas", "papaya", "papayas", 2.99},
    {"Anjou pear", "Anjou pears", "pear", "pears", 0.79},
    {"Bosc pear", "Bosc pears", "pear", "pears", 0.79},
    {"pineapple", "pineapples", "pineapple", "pineapples", 3.99},
    {"can of pineapple chunks", "cans of pineapple chunks", "can", "cans", 1.69},
    {"plantain", "plantains", "plantain", "plantains", 0.49},
    {"star fruit", "star fruit", "star fruit", "star fruit", 1.99},
    {"package of cherry tomatoes", "packages of cherry tomatoes", "package", "packages", 2.99},
    {"package of grape tomatoes", "packages of grape tomatoes", "package", "packages", 2.5},
    {"jar of sun-dried tomatoes", "jars of sun-dried tomatoes", "jar", "jars", 4.49},
    {"tub of dried blueberries", "tubs of dried blueberries", "tub", "tubs", 7.99},
    {"container of dried cherries", "containers of dried cherries", "container", "containers", 6.99},
    {"tub of dried cranberries", "tubs of dried cranberries", "tub", "tubs", 3.99},
    {"package of fresh chives", "packages of fresh chives", "package", "packages", 1.99},
    {"bunch of fennel", "bunches of fennel", "bunch", "bunches", 2.29},
    {"bulb of garlic", "bulbs of garlic", "bulb", "bulbs", 0.39},
    {"bulb of elephant garlic", "bulbs of elephant garlic", "bulb", "bulbs", 1.99},
    {"bulb of jumbo garlic", "bulbs of jumbo garlic", "bulb", "bulbs", 0.99},
    {"package of basil", "packages of basil", "package", "packages", 2.99},
    {"bunch of cilantro", "bunches of cilantro", "bunch", "bunches", 1.59},
    {"package of shallots", "packages of shallots", "package", "packages", 3.99},
    {"jar of crushed ginger", "jars of crushed ginger", "jar", "jars", 1.99},
};

// Redraws that cannot succeed for the arguments given stop here.
constexpr int kMaxRedraws = 10000;

int percentDraw()
{
    return std::rand() % 100;
}

int draw(int a, int b)
{
    return getRand(a, b, 1);
}

bool isWhole(double x)
{
    return round(x, 1) == x;
}

// One of three step sizes by a percent draw and a further one.
double steppedPrice(int low, int high, int big, int medium, int small)
{
    if (percentDraw() < 33)
        return double(big) * draw(low / big, high / big);
    if (percentDraw() < 50)
        return double(medium) * draw(low / medium, high / medium);
    return double(small) * draw(low / small, high / small);
}

void logBoundOnce(std::atomic<bool>& logged, char const* what)
{
    if (logged.exchange(true))
        return;
    globalLog().add(MLogLevel_Warning, "Gave up redrawing %s", what);
}

} // namespace

CString getCurrencySymbol()
{
    return CString("$");
}

CString formatMoney(double amount)
{
    // Every digit of a whole amount: "%g" would write 1234567 as 1.23457e+06.
    if (isWhole(amount))
        return formatString("%s%.0f", getCurrencySymbol().data(), amount);
    return formatString("%s%.2f", getCurrencySymbol().data(), amount);
}

CString formatMoney(MExpression const& e)
{
    double value = 0;
    if (!e.asDecimal(value, 0, 0.0))
        return CString();
    return formatMoney(value);
}

void getRandomCurrency(CString& place, CString& singular, CString& plural, double& rate)
{
    Currency const& c = kCurrencies[std::rand() % 40];
    place = CString(c.place);
    singular = CString(c.singular);
    plural = CString(c.plural);
    rate = c.rate;
}

double choosePrice(int low, int high)
{
    int const span = high - low;
    double price = 0;
    int const r = percentDraw();
    if (span <= 9) {
        if (r < 33)
            price = draw(low, high);
        else if (percentDraw() < 50)
            price = draw(2 * low, 2 * high) * 0.5;
        else
            price = draw(20 * low, 20 * high) / 20.0;
    } else {
        if (r < 33)
            price = 5.0 * draw(low / 5, high / 5);
        else if (percentDraw() < 50)
            price = draw(low, high);
        else
            price = draw(2 * low, 2 * high) * 0.5;
    }
    if (span > 100)
        price = steppedPrice(low, high, 50, 10, 5);
    if (span > 1000)
        price = steppedPrice(low, high, 500, 100, 50);
    if (span > 10000)
        price = steppedPrice(low, high, 1000, 500, 100);
    if (isWhole(price)) {
        int const v = std::rand();
        if (price < 1000 && v % 100 < 80) {
            if (percentDraw() < 33)
                price -= 0.01;
            else if (percentDraw() < 50)
                price -= 0.05;
            else
                price -= 0.5;
        }
    }
    return price;
}

int choosePaymentAmount(double price)
{
    long const t = static_cast<long>(price);
    bool const whole = price == static_cast<double>(t);
    auto nextMultiple = [t](long m) { return t - (t % m) + m; };
    auto applies = [&](long m) { return !whole || t % m != 0; };
    if (price < 10) {
        if (percentDraw() < 33 && !whole)
            return int(t + 1);
        if (applies(5) && percentDraw() < 50)
            return int(nextMultiple(5));
        return 10;
    }
    if (price < 100) {
        if (applies(5) && percentDraw() < 25)
            return int(nextMultiple(5));
        if (applies(10) && percentDraw() < 33)
            return int(nextMultiple(10));
        if (applies(20) && percentDraw() < 50)
            return int(nextMultiple(20));
        return 100;
    }
    if (applies(20) && percentDraw() < 33)
        return int(nextMultiple(20));
    if (applies(50) && percentDraw() < 50)
        return int(nextMultiple(50));
    return applies(100) ? int(nextMultiple(100)) : int(t);
}

void getRandomSaleItem(CString& item, int& lowest, int& highest, int limit)
{
    static std::atomic<bool> logged{false};
    SaleItem const* row = &kSaleItems[std::rand() % 39];
    for (int tries = 0; limit >= 1 && row->highest > limit; ++tries) {
        if (tries >= kMaxRedraws) {
            logBoundOnce(logged, "a sale item under its price limit");
            break;
        }
        row = &kSaleItems[std::rand() % 39];
    }
    item = CString(row->item);
    lowest = row->lowest;
    highest = row->highest;
}

void getRandomSaleItem(CString& item, double& price, int kind, int limit, int cents)
{
    static std::atomic<bool> logged{false};
    int lowest = 0;
    int highest = 0;
    getRandomSaleItem(item, lowest, highest, limit);
    auto centPrice = [&] {
        long const lo = 100L * lowest;
        long const hi = 100L * highest;
        return (lo + std::rand() % (hi - lo + 1)) / 100.0;
    };
    auto drawOne = [&] { return cents ? centPrice() : choosePrice(lowest, highest); };
    price = drawOne();
    if (kind == 1) {
        for (int tries = 0; isWhole(price); ++tries) {
            if (tries >= kMaxRedraws) {
                logBoundOnce(logged, "a sale price with cents");
                break;
            }
            price = drawOne();
        }
    } else if (kind == 3) {
        price = round(price, 1);
        for (int tries = 0; !(price > 0 && price <= limit); ++tries) {
            if (tries >= kMaxRedraws) {
                logBoundOnce(logged, "a whole sale price under its limit");
                break;
            }
            price = round(drawOne(), 1);
        }
    }
}

void getRandomFoodItem(CString& item, CString& items, CString& unit, CString& units, double& unitPrice)
{
    Grocery const& g = kGroceries[std::rand() % 57];
    item = CString(g.item);
    items = CString(g.items);
    unit = CString(g.unit);
    units = CString(g.units);
    unitPrice = g.price;
}
