/*
 * Shows a report's pages one at a time as pictures, with a toolbar for printing, paging, zoom and
 * the layout's own tools. build() creates the fixed widgets, refresh() brings title, tools and
 * page in line with the report after a run, and paging and zoom end in paintPage(), which renders
 * the current page anew. The window shares ownership of the report, and an empty report_ means
 * that it has been let go. Rendering and printing can be replaced by functions held in local
 * statics.
 */
#include "print/report/preview.h"

#include "print/report/output.h"
#include "print/report/report.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace print::report {

namespace {

PageRenderer& renderer()
{
    static PageRenderer r;
    return r;
}

PrintHandler& printHandler()
{
    static PrintHandler h;
    return h;
}

constexpr double kScreenDpi = 96;

}  // namespace

void setPageRenderer(PageRenderer r)
{
    renderer() = std::move(r);
}

QImage renderPage(const Pages& pages, int page, double dotsPerInch)
{
    if (renderer()) return renderer()(pages, page, dotsPerInch);
    // The range holds a single page, so the list has one picture, or none when the page does not
    // exist.
    const auto images = renderImages(pages, dotsPerInch, page, page + 1);
    return images.isEmpty() ? QImage() : images.front();
}

void setPrintHandler(PrintHandler h)
{
    printHandler() = std::move(h);
}

PreviewWindow::PreviewWindow(std::shared_ptr<Report> report, QWidget* parent) : QWidget(parent), report_(std::move(report))
{
    // Qt deletes the window once a close is accepted, so it has to be created on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmVistaPrevia"));
    build();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("tbVista"));
    layout->addWidget(toolbar_);

    print_ = toolbar_->addAction(QStringLiteral("Imprimir"));
    print_->setObjectName(QStringLiteral("tImprimir"));
    print_->setShortcut(QKeySequence::Print);
    print_->setShortcutContext(Qt::WindowShortcut);
    connect(print_, &QAction::triggered, this, [this] {
        // The layout's right to print is checked here, whatever way the action was reached.
        if (!report_ || !report_->mayPrint()) return;
        // The replacement takes over the whole job, so no dialog opens.
        if (printHandler()) {
            printHandler()(*report_);
            return;
        }
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        // Only the printer's name is taken from the dialog; printPages() opens its own job on it.
        if (dialog.exec() == QDialog::Accepted) printPages(*report_, printer.printerName());
    });
    toolbar_->addSeparator();
    first_ = toolbar_->addAction(QStringLiteral("|<"));
    first_->setObjectName(QStringLiteral("tPrimera"));
    first_->setToolTip(QStringLiteral("Primera página"));
    prev_ = toolbar_->addAction(QStringLiteral("<"));
    prev_->setObjectName(QStringLiteral("tAnterior"));
    prev_->setToolTip(QStringLiteral("Página anterior"));
    pageLabel_ = new QLabel(toolbar_);
    pageLabel_->setObjectName(QStringLiteral("lPagina"));
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    toolbar_->addWidget(pageLabel_);
    next_ = toolbar_->addAction(QStringLiteral(">"));
    next_->setObjectName(QStringLiteral("tSiguiente"));
    next_->setToolTip(QStringLiteral("Página siguiente"));
    last_ = toolbar_->addAction(QStringLiteral(">|"));
    last_->setObjectName(QStringLiteral("tUltima"));
    last_->setToolTip(QStringLiteral("Última página"));
    // The four buttons need no range checks of their own, as setPage() clamps: "<" on page 0 asks
    // for -1 and stays at 0.
    connect(first_, &QAction::triggered, this, [this] { setPage(0); });
    connect(prev_, &QAction::triggered, this, [this] { setPage(page_ - 1); });
    connect(next_, &QAction::triggered, this, [this] { setPage(page_ + 1); });
    connect(last_, &QAction::triggered, this, [this] { setPage(pageCount() - 1); });
    toolbar_->addSeparator();

    zoomBox_ = new QComboBox(toolbar_);
    zoomBox_->setObjectName(QStringLiteral("cbZoom"));
    // The item's data is the factor itself, 0.5 for "50%", which setZoom() later looks up.
    for (int z : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QString::number(z) + u'%', z / 100.0);
    // Index 2 is 100%. It is chosen before the signal is connected, because the handler would
    // repaint and image_ is created only further down.
    zoomBox_->setCurrentIndex(2);
    toolbar_->addWidget(zoomBox_);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) setZoom(zoomBox_->itemData(i).toDouble());
    });
    toolbar_->addSeparator();

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("saPaginas"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    image_ = new QLabel;
    image_->setObjectName(QStringLiteral("lImagenPagina"));
    scroll_->setWidget(image_);
    layout->addWidget(scroll_, 1);
    resize(900, 760);
}

int PreviewWindow::pageCount() const
{
    return report_ ? report_->pageCount() : 0;
}

void PreviewWindow::refresh()
{
    // After detach() or a close there is nothing left to show.
    if (!report_) return;
    setWindowTitle(report_->name());
    print_->setEnabled(report_->printToolEnabled());
    // The layout's tools are rebuilt from scratch, so a repeated refresh does not double them.
    // deleteLater() keeps an action alive until control returns to the event loop, in case its own
    // click led here.
    for (auto* a : extra_) {
        toolbar_->removeAction(a);
        a->deleteLater();
    }
    extra_.clear();
    for (const auto& caption : report_->tools()) {
        auto* a = toolbar_->addAction(caption);
        a->setObjectName(QStringLiteral("tool") + caption);
        // The layout's handler may close this window: let the click finish first.
        connect(a, &QAction::triggered, this, [this, caption] {
            // The copy keeps the report alive through the call, even if the handler closes this
            // window and report_ is emptied.
            auto keep = report_;
            if (keep) keep->toolbarClick(caption);
        });
        extra_.append(a);
    }
    // A new run may have fewer pages: index 7 with 3 pages left becomes 2. Without pages the upper
    // bound would be -1, so it is raised to 0.
    page_ = std::clamp(page_, 0, std::max(0, pageCount() - 1));
    paintPage();
}

void PreviewWindow::setPage(int page)
{
    const int p = std::clamp(page, 0, std::max(0, pageCount() - 1));
    page_ = p;
    paintPage();
}

void PreviewWindow::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    // -1 when the factor is not in the list: 1.1 then adds an entry "110%" and selects it.
    const int i = zoomBox_->findData(zoom_);
    if (i != zoomBox_->currentIndex()) {
        // Without the blocker, changing the index would call setZoom() again and paint the page
        // twice.
        const QSignalBlocker block(zoomBox_);
        if (i >= 0) {
            zoomBox_->setCurrentIndex(i);
        } else {
            zoomBox_->addItem(QString::number(qRound(zoom_ * 100)) + u'%', zoom_);
            zoomBox_->setCurrentIndex(zoomBox_->count() - 1);
        }
    }
    paintPage();
}

QAction* PreviewWindow::tool(const QString& caption) const
{
    if (caption == QStringLiteral("Imprimir")) return print_;
    for (auto* a : extra_)
        if (a->text() == caption) return a;
    return nullptr;
}

void PreviewWindow::paintPage()
{
    const int n = pageCount();
    // page_ counts from 0 and the label from 1; a report without pages reads "Página 0 de 0".
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(n ? page_ + 1 : 0).arg(n));
    first_->setEnabled(page_ > 0);
    prev_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < n);
    last_->setEnabled(page_ + 1 < n);
    if (!report_ || n == 0) {
        image_->clear();
        return;
    }
    // Zoom is done by rendering at a higher resolution, not by stretching: 150% gives 96 * 1.5 =
    // 144 dpi, so text stays sharp.
    const QImage img = renderPage(report_->pages(), page_, kScreenDpi * zoom_);
    image_->setPixmap(QPixmap::fromImage(img));
    // The scroll area does not resize its widget by default, so the label must take the picture's
    // size for the scroll bars to fit.
    image_->resize(img.size());
}

void PreviewWindow::detach()
{
    // Lets the report go without closing it; a later closeEvent() then finds no report and only
    // accepts.
    report_.reset();
}

void PreviewWindow::closeEvent(QCloseEvent* e)
{
    // Closing the preview ends the layout's instance; the layout itself closes without coming back here.
    if (auto r = report_) {
        // Emptied before close(), so that anything reaching this window during the call finds no
        // report and cannot close it twice. The local r keeps it alive until close() returns.
        report_.reset();
        r->close();
    }
    e->accept();
}

}  // namespace print::report
