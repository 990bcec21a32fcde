/*
 * Later calls return the same snap-in, built with the first console, while the global console
 * becomes the latest one given.
 */
#include "seosnapinfactory.h"

#include <seo/module/moduleobjects.h>
#include "seosnapin.h"

namespace seo {

std::shared_ptr<host::ISnapin> TSEOSnapinFactory::DoCreateSnapin(
    const std::shared_ptr<host::IConsole> &console)
{
    if (!m_snapin)
        m_snapin = std::make_shared<TSEOSnapin>(console);
    SetGlobalConsole(console);
    return m_snapin;
}

} // namespace seo
