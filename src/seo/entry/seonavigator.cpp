/*
 * Wraps the host navigator with the module's search form. The form's search keys are built on the
 * first show that finds the data module connected, and later shows skip that step.
 */
#include "seonavigator.h"

#include <seo/module/moduleobjects.h>

#include <seo/store/seodm.h>
#include <seo/ui/seonavigatorform.h>

namespace seo {

TSEONavigator::TSEONavigator(std::shared_ptr<host::IConsole> console)
    : TCustomNavigator(std::move(console))
{}

TSEONavigatorForm *TSEONavigator::Form() const
{
    return qobject_cast<TSEONavigatorForm *>(m_frame.data());
}

void TSEONavigator::InternalCreateFrame()
{
    m_frame = new TSEONavigatorForm(nullptr);
}

void TSEONavigator::ShowNavigator()
{
    TSEONavigatorForm *form = qobject_cast<TSEONavigatorForm *>(Frame());
    // A show on an unconnected module leaves the keys unbuilt, so a later show on a connected
    // module still builds them.
    if (!form->SearchKeysBuilt() && SEODM()->IsConnected()) {
        form->SetSearchProps();
        form->MarkSearchKeysBuilt();
    }
    TCustomNavigator::ShowNavigator();
}

} // namespace seo
