#pragma once
// Rheolib: the stiffness of a bitumen read off the Van der Poel nomograph. The library's one export;
// the program links against libRheolib.so and calls it from the nomograph route of the mix modulus.
//
// VanderPoel(SP, Pen, Freq, T): SP the ring-and-ball softening point (degrees C), Pen the penetration
// (tenths of mm), Freq the loading frequency (Hz), T the temperature (degrees C). The result is log10 of
// the bitumen stiffness in Pa on the nomograph's scale (between -10 and 9.4), or one of the codes of
// TVanderPoelCode (-21 to -29). Test for a code by its value, never by the sign: valid logarithms go
// down to -10. The call keeps no state, never throws and leaves the caller's floating-point exception
// flags as they were.

#ifdef __cplusplus
extern "C"
{
#endif

    __attribute__((visibility("default"))) double VanderPoel(double SP, double Pen, double Freq, double T)
#ifdef __cplusplus
        noexcept
#endif
        ;

#ifdef __cplusplus
}

// The codes VanderPoel returns in place of a logarithm. When the loading time and the penetration index
// are both out of range, the loading-time code is returned.
enum class TVanderPoelCode : int
{
    PenetrationIndexAbove7 = -21,
    PenetrationIndexBelowMinus3 = -22,
    LoadingTimeAbove1e10Seconds = -23,     // also a frequency of 0
    LoadingTimeBelow1eMinus6Seconds = -24, // also a negative frequency
    TemperatureScaleExceeded = -25,        // softening point minus temperature outside -130 < x <= 200
    AboveFirstMark = -27,                  // the construction line passes above the first mark of a curve
    BelowLastMark = -28,                   // the construction line passes below the last mark of a curve
    InvalidArgument = -29,                 // an argument not finite, a penetration <= 0, or a penetration
                                           // index that is not a finite number
};
#endif
