// Money for word problems: amounts written as money, foreign currencies,
// realistic prices and the cash handed over for them, goods and groceries.
#pragma once

class CString;
class MExpression;

CString getCurrencySymbol();
// "$25", "$3.50", "$1500000": whole amounts with every digit, others with cents.
CString formatMoney(double amount);
// The money text of the expression's decimal value; empty when it has none.
CString formatMoney(MExpression const& e);
void getRandomCurrency(CString& place, CString& singular, CString& plural, double& rate);
// A believable price from low to high whole dollars, such as 19.99 or 24.95.
double choosePrice(int low, int high);
// The whole number of dollars a customer hands over for the price.
int choosePaymentAmount(double price);

// One item whose highest price is within the limit (0 for none).
void getRandomSaleItem(CString& item, int& lowest, int& highest, int limit);
// An item and a price drawn for it: kind 1 with cents, kind 3 whole dollars
// up to the limit, other kinds as drawn; cents picks the cent-exact draw
// over the realistic-price rule.
void getRandomSaleItem(CString& item, double& price, int kind, int limit, int cents);
void getRandomFoodItem(CString& item, CString& items, CString& unit, CString& units, double& unitPrice);
