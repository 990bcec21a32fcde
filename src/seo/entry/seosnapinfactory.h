#pragma once

#include <host/customsnapinfactory.h>

namespace seo {

// Makes the module's one snap-in and remembers the console it was given last.
class TSEOSnapinFactory : public host::TCustomSnapinFactory {
public:
    void ReleaseSnapins() override { m_snapin.reset(); }

protected:
    std::shared_ptr<host::ISnapin> DoCreateSnapin(
        const std::shared_ptr<host::IConsole> &console) override;

private:
    std::shared_ptr<host::ISnapin> m_snapin;
};

} // namespace seo
