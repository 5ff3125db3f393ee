/*
 * Shows the customer look-up window: a search box above a list whose chosen row goes back to the
 * calling window. Mostrar builds the window, reads the settings, shows it and puts the focus in
 * the box. From there Buscar fills the list and Elegir returns a row and closes. The settings are
 * read once per window and shared by the column hiding and the searches, so both follow the same
 * choice.
 */
#include "pos/frmmov_poscon.h"

#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace frmMov_POSConLogica;

namespace {

// A row is the look-up's 17 columns as it hands them back.
QList<ui::ColumnaFila<ui::Fila>> columnas()
{
    QList<ui::ColumnaFila<ui::Fila>> c;
    const QStringList titulos = Titulos();
    // The index is captured by value because the list calls these readers after the loop has
    // ended.
    for (int i = 0; i < titulos.size(); ++i) c.append({titulos[i], [i](const ui::Fila& f) { return f.value(i); }});
    return c;
}

}  // namespace

frmMov_POSCon::frmMov_POSCon(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmMov_POSCon"));
    setWindowTitle(kTitulo);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 128));
    setPalette(pal);

    auto* instruccion = ui::control<QLabel>(this, "Label1", kInstruccion);
    tConsulta_ = ui::control<QLineEdit>(this, "tConsulta");
    tConsulta_->setMaxLength(100);
    QFont f(QStringLiteral("Arial Narrow"), 9);
    tConsulta_->setFont(f);
    ui::FiltrarMayusculas(tConsulta_);
    lvData_ = std::make_unique<ui::Lista<ui::Fila>>(this, "lvData", columnas());
    ui::VistaLista* lista = lvData_->vista();
    lista->setAutoFillBackground(true);
    lista->viewport()->setAutoFillBackground(true);
    // Column 8 is hidden here for good, since leerAjustes never touches it.
    lista->setColumnHidden(8, true);
    lista->setColumnWidth(0, 70);
    lista->setColumnWidth(1, 240);
    lista->setColumnWidth(2, 100);
    lista->setColumnWidth(3, 240);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(instruccion);
    lay->addWidget(tConsulta_);
    lay->addWidget(lista, 1);
    resize(820, 420);

    // An empty box shows a message instead of running a search without a criterion.
    ui::teclasBusqueda(tConsulta_, {.buscar =
                                        [this] {
                                            if (tConsulta_->text().isEmpty())
                                                Funciones::MostrarError(kSinCriterio);
                                            else
                                                Buscar();
                                        },
                                    .lista = lista});
    connect(lista, &ui::VistaLista::elegida, this, &frmMov_POSCon::Elegir);
    // Escape in the list returns to the box with its text selected, so typing replaces the old
    // search.
    connect(lista, &ui::VistaLista::escape, this, [this] {
        tConsulta_->setFocus();
        tConsulta_->selectAll();
    });
    tConsulta_->clear();
}

frmMov_POSCon* frmMov_POSCon::Mostrar(ui::ProtocoloConsulta protocolo)
{
    // The origin is copied out before protocolo is moved from. QPointer turns null if that window
    // is destroyed in the meantime.
    QPointer<QWidget> origen = protocolo.origen;
    auto* w = new frmMov_POSCon(std::move(protocolo));
    // Settings must be read before the first search, because ListarClientes fills the optional
    // columns from ajustes_.
    w->leerAjustes();
    w->mostrar(origen);
    w->tConsulta_->setFocus();
    return w;
}

void frmMov_POSCon::leerAjustes()
{
    ajustes_ = LeerAjustes(shell::Llamadas::Reales());
    // Columns the settings leave empty are not shown; "Giro" is never filled.
    for (int c : {7, 9, 13, 14, 15, 16}) lvData_->vista()->setColumnHidden(c, !ajustes_.ccf);
    for (int c : {10, 11, 12}) lvData_->vista()->setColumnHidden(c, !ajustes_.feDocumentos);
}

void frmMov_POSCon::Buscar()
{
    const std::optional<std::vector<ui::Fila>> filas = ListarClientes(shell::Llamadas::Reales(), tConsulta_->text(), ajustes_);
    // A failed read is shown as an empty list, so rows of an earlier search do not stay under the
    // new text.
    lvData_->mostrar(filas.value_or(std::vector<ui::Fila>{}));
}

void frmMov_POSCon::Elegir()
{
    const ui::Fila* fila = lvData_->elegida();
    if (!fila) return;
    // The window closes only if devolver reports success; otherwise it stays open for another
    // choice.
    if (ui::devolver(p_, *fila)) close();
}
