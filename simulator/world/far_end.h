#pragma once

#include <QByteArray>

#include <functional>

namespace nuvra::simulator {

/// What sits at the far end of a serial line: it hears what the program writes and says its answers.
class FarEnd {
public:
    using Mouth = std::function<void(const QByteArray&)>;

    FarEnd() = default;
    virtual ~FarEnd() = default;
    FarEnd(const FarEnd&) = delete;
    FarEnd& operator=(const FarEnd&) = delete;

    /// Bytes from the program, as the line delivers them: any piece of a message at a time.
    virtual void hear(const QByteArray& bytes) = 0;

    /// The line that carries what this end says.
    void attach(Mouth mouth) { m_mouth = std::move(mouth); }

protected:
    void say(const QByteArray& bytes) const {
        if (m_mouth) m_mouth(bytes);
    }

private:
    Mouth m_mouth;
};

} // namespace nuvra::simulator
