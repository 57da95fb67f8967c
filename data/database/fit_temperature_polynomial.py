#!/usr/bin/env python3
"""Fits the temperature polynomial of design parameters 86 to 91 and prints it for rows/common/10_parametres.sql.

A modulus measured on an existing asphalt layer at temperature Tm is brought to temperature T as
E(T) = Em * P(Tm) / P(T). For the shifted modulus to fall as the temperature rises, P must follow the
reciprocal of the mix modulus: P(T) = E(15 degC) / E(T), so that P(15) is about 1.

E(T) is the program's own internal mix-modulus law (bitumen stiffness from penetration and softening
point, then the mix modulus from the volumes) for the base-course mix "AC 20 base 35/50" of the design
database, at the design loading frequency (parameter 66), with the glassy stiffness (parameter 68) and
the density ratio (parameter 65) of the database. The fit is a least-squares fit of degree 5 over -10 to
50 degC every 0.5 degC, weighted by 1/P so that it minimises the relative error.

Run: python3 data/database/fit_temperature_polynomial.py   (needs numpy)
"""
import math

import numpy as np

GLASSY_STIFFNESS = 3000.0  # parameter 68, MPa
FREQUENCY = 10.0  # parameter 66, Hz
DENSITY_RATIO = 2.6  # parameter 65
# AC 20 base 35/50 (SousCouchesEnrobe, Id 2): softening point degC, penetration 0.1 mm, binder % mass, voids % vol
MIX = dict(softening=54.0, penetration=42.0, binder=4.8, voids=7.0)


def mix_modulus(t, softening, penetration, binder, voids):
    a = (math.log10(800) - math.log10(penetration)) / (softening - 25)
    pi = (20 - 500 * a) / (1 + 50 * a)
    m = 0.1794 / (1 + 0.2084 * pi - 0.00524 * pi**2)
    eta0 = 0.00124 * (1 + 71 * math.exp(-12 * (20 - pi) / (5 * (10 + pi)))) * math.exp(0.2011 / (0.11 + 0.0077 * pi))
    if t + 10 <= softening:
        a_t = math.exp(11720 * 3 * (pi + 30) / (5 * (pi + 10)) * (1 / (t + 273) - 1 / (softening + 263)))
    else:
        a_t = math.exp(-2.303 * (t - softening + 10) / ((0.11 + 0.0077 * pi) * (114.5 + t - softening)))
    x = GLASSY_STIFFNESS * (1 / (2 * math.pi * FREQUENCY)) / (3 * eta0 * a_t)
    j = math.log10((1 + x**m) ** (-1 / m))
    ratio = binder / (100 - binder) * DENSITY_RATIO
    aggregate = (100 - voids) / (ratio + 1)
    r = aggregate / (aggregate * ratio)
    limit = 14360 * r**0.55 * math.exp(-0.0584 * voids)
    h = j * (1 - 1.35 * (1 - math.exp(-0.13 * r)) * (1 + 0.11 * j))
    return limit * 10**h


def main():
    reference = mix_modulus(15, **MIX)
    temperatures = np.arange(-10, 50.001, 0.5)
    target = np.array([reference / mix_modulus(t, **MIX) for t in temperatures])
    coefficients = np.polyfit(temperatures, target, 5, w=1 / target)
    fitted = np.polyval(coefficients, temperatures)
    relative = fitted / target - 1
    for power, c in zip(range(5, -1, -1), coefficients):
        print(f"x^{power}: {c:.10e}")
    print(f"largest relative error {np.abs(relative).max():.3f} at {temperatures[np.abs(relative).argmax()]} degC")
    print(f"rising everywhere on -10..50: {bool(np.all(np.diff(fitted) > 0))}")
    for t in range(-10, 51, 10):
        print(f"  {t:4d} degC  E = {mix_modulus(t, **MIX):7.0f} MPa  P = {reference / mix_modulus(t, **MIX):8.4f}"
              f"  fit {np.polyval(coefficients, t):8.4f}")


if __name__ == "__main__":
    main()
