/*
 * Frame creates the panel on its first call through the derived InternalCreateFrame and returns
 * whatever m_frame then holds; the QPointer clears itself if the widget is deleted elsewhere.
 */
#include "customnavigator.h"

namespace host {

TCustomNavigator::TCustomNavigator(std::shared_ptr<IConsole> console)
    : m_console(std::move(console))
{}

TCustomNavigator::~TCustomNavigator()
{
    delete m_frame;
}

QWidget *TCustomNavigator::Frame()
{
    if (!m_frame)
        InternalCreateFrame();
    return m_frame;
}

void TCustomNavigator::ShowNavigator()
{
    Frame()->show();
}

void TCustomNavigator::HideNavigator()
{
    if (m_frame)
        m_frame->hide();
}

void TCustomNavigator::InternalDestroyFrame()
{
    delete m_frame;
}

} // namespace host
