// MComplexNumber: an exact complex number that remembers the form it was made
// in (rectangular a + bi, polar r(cos t + i sin t), exponential r e^(it)),
// converts between the forms and multiplies, divides, raises to powers and
// takes roots exactly. Angles are held in degrees.
#pragma once

#include <QList>

class MExpression;

namespace ComplexNumberForm {
enum Type : int { Rectangular = 0, Polar = 1, Exponential = 2 };
}

class MComplexNumber
{
public:
    MComplexNumber();
    // Rectangular: real and imaginary parts; the other forms: radius and
    // angle in degrees.
    MComplexNumber(MExpression const& first, MExpression const& second,
                   ComplexNumberForm::Type form);
    MComplexNumber(MComplexNumber const& other);
    MComplexNumber& operator=(MComplexNumber const& other);
    ~MComplexNumber();

    // Real and imaginary parts 0, rectangular form; radius and angle stay.
    void resetAll();

    ComplexNumberForm::Type form() const { return m_nForm; }
    MExpression realComponent() const;
    MExpression imagComponent() const;
    MExpression radius() const;
    // unit 90 degrees, 91 radians (as a multiple of pi).
    MExpression angle(int unit) const;

    bool operator==(MComplexNumber const& other) const;
    bool operator!=(MComplexNumber const& other) const { return !(*this == other); }
    int getSignature() const;

    MComplexNumber operator*(MComplexNumber const& b) const;
    MComplexNumber operator/(MComplexNumber const& b) const;
    // Any integer n; a negative power of 0 has invalid parts.
    MComplexNumber operator^(int n) const;
    // The n n-th roots in order of k (De Moivre); empty for n <= 0.
    QList<MComplexNumber> roots(int n) const;

    bool isAnAngleRadiusForm() const;
    MComplexNumber inPolarForm() const;
    void standardizeAngle360();

    MExpression rectangularForm() const;
    MExpression polarForm(int unit) const;
    MExpression exponentialForm() const;
    MExpression inForm(ComplexNumberForm::Type form, int unit) const;

    bool isReal() const;
    bool isPureImaginary() const;
    bool hasOnePart() const;
    bool hasTwoParts() const;

    // Decimal parts rounded to the nearest multiple of step.
    MComplexNumber approxRectangularForm(double step) const;

    void createRandomRectangularForm(int n);
    void createRandomPolarForm(int n);
    void createRandom(ComplexNumberForm::Type form, int n);

private:
    MExpression* m_pRadius;
    MExpression* m_pAngle;
    MExpression* m_pReal;
    MExpression* m_pImag;
    ComplexNumberForm::Type m_nForm = ComplexNumberForm::Rectangular;
};

// Distance in the complex plane; a part without a decimal value counts as 0.
double dist(MComplexNumber const& a, MComplexNumber const& b);
