#pragma once
// The data of a back-calculation, which estimates the layer moduli of an existing pavement from a
// deflection basin measured under a circular load: the layers (held by the design case, in memory only)
// and the measurement with the results of the last run (held by the design window). Moduli and pressures
// in N/mm², lengths in mm, measured deflections in µm.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One layer, top layer first.
class TBCLayerCls
{
public:
    double Modulus = 0.0; // starting value of the solver, or the fixed value when ModulusKnown
    double EvEh = 0.0;    // vertical over horizontal modulus; only the last layer's enters the model
    double PoissonRatio = 0.0;
    double Thickness = 0.0;       // 0 for the last layer, the semi-infinite subgrade
    double Adherence = 0.0;       // bond with the layer below: 1 full, 0 sliding; 0 for the last layer
    double ComputedModulus = 0.0; // found by the last run (its Modulus for a fixed layer); 0 until then
    bool ModulusKnown = false;    // fixed, not back-calculated
};

// The layers of a back-calculation, from the surface down; owns them.
class TBackCalculationCls
{
public:
    // Appends the layer and returns its index from 0.
    int AddLayer(std::unique_ptr<TBCLayerCls> layer);
    // Index from 0; any other index throws std::out_of_range.
    TBCLayerCls& GetLayer(int index);
    const TBCLayerCls& GetLayer(int index) const;
    int Count() const { return static_cast<int>(m_layers.size()); }
    bool IsEmpty() const { return m_layers.empty(); }
    // Removes the layers and the iteration-limit mark.
    void Clear()
    {
        m_layers.clear();
        IterationLimitReached = false;
    }

    // The computed moduli come from a run that did not settle (criterion 3: it stopped at its iteration
    // limit, or found no step lowering the misfit): often usable, but offered with a warning that the fit
    // had not settled.
    bool IterationLimitReached = false;

private:
    std::vector<std::unique_ptr<TBCLayerCls>> m_layers;
};

// One deflection sensor.
class TBCDeflexionCls
{
public:
    double X = 0.0;                  // mm
    double Y = 0.0;                  // mm
    double Deflection = 0.0;         // measured, µm
    double SurfaceModulus = 0.0;     // N/mm², from this sensor's deflection
    double ComputedDeflection = 0.0; // of the back-calculated structure: mm from the solver, µm once shown
};

// The sensors in measurement order; owns them.
class TBCDeflexionsCls
{
public:
    // The solver handles at most this many sensors.
    static constexpr int kMaxDeflexions = 10;

    // Appends the sensor and returns its index from 0; an eleventh sensor throws std::length_error.
    int AddDeflexion(std::unique_ptr<TBCDeflexionCls> sensor);
    // Index from 0; any other index throws std::out_of_range.
    TBCDeflexionCls& GetDeflexion(int index);
    const TBCDeflexionCls& GetDeflexion(int index) const;
    int Count() const { return static_cast<int>(m_sensors.size()); }
    void Clear() { m_sensors.clear(); }

private:
    std::vector<std::unique_ptr<TBCDeflexionCls>> m_sensors;
};

enum class TBCCriterion : std::int32_t
{
    NotRun = 0,
    Convergence = 1,
    TwoEqualModuli = 2,
    Divergence = 3, // not settled: iteration limit exceeded, or no step lowers the misfit
    UnsuitableModuli = 4,
};

enum class TBCDeviceKind : std::uint8_t
{
    Curviameter = 0,
    FallingWeightDeflectometer = 1,
};

// The measurement (load and sensors) and the results of the last run.
class TBCLoad_Deflexions
{
public:
    // Empties the sensors and sets every number but the device's to 0; the device index and kind stay.
    void Clear();

    double Radius = 0.0;   // of the circular load, mm
    double Pressure = 0.0; // uniform contact pressure, N/mm²
    double LoadX = 0.0;    // load centre, mm
    double LoadY = 0.0;
    double AverageDifference = 0.0; // mean absolute difference of measured and computed deflections, µm
    std::int32_t MaxLoops = 0;      // iteration limit of the solver
    std::int32_t LoopsDone = 0;
    std::int32_t Criterion = 0;       // TBCCriterion: why the iteration ended
    std::int32_t DeviceTypeIndex = 0; // position of the loading device in the window's list
    TBCDeflexionsCls Deflexions;
    std::uint8_t DeviceKind = 0; // TBCDeviceKind
};
