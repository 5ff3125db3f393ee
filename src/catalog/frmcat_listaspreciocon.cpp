/*
 * Lists the price lists in a grid and turns toolbar keys into actions on the selected one.
 * GetDataLPE fills listas_ and the grid together in the same order, so grid row n is listas_[n -
 * 1], which seleccionada relies on. Toolbar1_ButtonClick lets Decidir choose the action from the
 * key and the list, asks for the user's right where one is needed, and then opens a child window,
 * deletes, prints or runs the import. The import function is shared by all these windows and has
 * to be set before a window is built for its button to be enabled.
 */
#include "catalog/frmcat_listaspreciocon.h"

#include "base/globales.h"
#include "catalog/comun.h"
#include "layouts/arrep_listasprecios.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_ListasPreciosConLogica;

namespace {

frmCat_ListasPreciosCon::CargaPrecios& carga()
{
    static frmCat_ListasPreciosCon::CargaPrecios c;
    return c;
}

}  // namespace

// Windows already open keep their button as it was, because construir looks at the function just
// once.
void frmCat_ListasPreciosCon::FijarCargaPrecios(CargaPrecios c)
{
    carga() = std::move(c);
}

frmCat_ListasPreciosCon::frmCat_ListasPreciosCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosCon"));
    setWindowTitle(QStringLiteral("Listados de Precios"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
    // Reads the filter box and fills the grid, so it can only follow construir.
    GetDataLPE();
}

void frmCat_ListasPreciosCon::construir()
{
    // The first text of each entry is the key that Toolbar1_ButtonClick receives. It is also the
    // name the action is looked up by just below, so renaming "Cum" or "XLS" here means changing
    // those lookups too.
    const catalog::BotonIcono botones[] = {
        {"N", "Nuevo", "Agregar Registro", QStyle::SP_FileIcon},
        {"M", "Modificar", "Modificar Registro", QStyle::SP_FileDialogDetailedView},
        {"E", "Eliminar", "Eliminar Registro", QStyle::SP_TrashIcon},
        {"I", "Imprimir", "Imprimir Registro", QStyle::SP_FileDialogContentsView},
        {"Ad", "Auditoria", "Auditoria de listado general", QStyle::SP_FileDialogInfoView},
        {"Z", "Regiones", "Precios por Region Geografica", QStyle::SP_DirLinkIcon},
        {"C", "Clientes", "Agregar clientes al listado", QStyle::SP_DirHomeIcon},
        {"A", "Articulos", "Agregar Articulos al listado", QStyle::SP_FileDialogListView},
        {"Au", "Autorizar", "Autorizar Listados", QStyle::SP_DialogApplyButton},
        {"XLS", "Cargar", "Cargar Lista de Precios (2025)", QStyle::SP_ArrowUp},
        {"Cum", "Reporte", "Reporte de Cumplimiento de Volumenes", QStyle::SP_FileDialogDetailedView},
        {"S", "Salir", "Menu Principal", QStyle::SP_DialogCloseButton},
    };
    Toolbar1_ = catalog::BarraIconos(this, "Toolbar1", botones, [this](const QString& c) { Toolbar1_ButtonClick(c); });
    // Nothing serves the volume report; the negotiated-price import only once it is provided.
    Toolbar1_->findChild<QAction*>(QStringLiteral("Cum"))->setEnabled(false);
    Toolbar1_->findChild<QAction*>(QStringLiteral("XLS"))->setEnabled(bool(carga()));

    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(50);
    Consulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    ui::SeleccionarAlEntrar(Consulta_);
    // Lets eventFilter see the Down key before the line edit does.
    Consulta_->installEventFilter(this);
    connect(Consulta_, &QLineEdit::returnPressed, this, &frmCat_ListasPreciosCon::GetDataLPE);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados(Encabezados());
    // The list's id and its system flag travel in the row but are not shown; this is also why
    // eventFilter selects column 3 when it enters the grid.
    vsData_->setColumnaOculta(1, true);
    vsData_->setColumnaOculta(2, true);
    // Escape is the way back from the grid to the filter box, the counterpart of the Down key
    // there.
    connect(vsData_, &ui::Grilla::escape, Consulta_, [this] { Consulta_->setFocus(); });

    auto* buscar = new QHBoxLayout;
    buscar->addWidget(new QLabel(QStringLiteral("Consulta:"), this));
    buscar->addWidget(Consulta_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(Toolbar1_);
    layout->addLayout(buscar);
    layout->addWidget(vsData_, 1);
    resize(820, 480);
}

bool frmCat_ListasPreciosCon::eventFilter(QObject* o, QEvent* e)
{
    if (o == Consulta_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down) {
        if (vsData_->filasDatos() > 0) {
            // A row chosen earlier is kept; the first data row is selected only when there is
            // none.
            if (!vsData_->hayFilaActual()) vsData_->seleccionar(1, 3);
            vsData_->setFocus();
        }
        // Down is consumed even when the grid has no rows, and the focus then stays in the filter
        // box.
        return true;
    }
    return ui::Ventana::eventFilter(o, e);
}

void frmCat_ListasPreciosCon::GetDataLPE()
{
    // Grid and vector are emptied together before the query, so a failed one leaves both empty and
    // no row points at a list that is gone.
    vsData_->vaciar();
    listas_.clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(Consulta(Consulta_->text()), rs)) return;
    listas_ = Filas(rs);
    for (const Lista& l : listas_) {
        const int fila = vsData_->agregarFila(Textos(l));
        // ColorFila answers an invalid colour for a list without one, and that row keeps the
        // grid's own look.
        const QColor color = ColorFila(l);
        if (color.isValid()) vsData_->setColorFila(fila, color);
    }
    vsData_->ajustarColumnas();
}

// Data rows count from 1, so row 3 is listas_[2]; no current row, or one outside the list, gives
// null. The pointer goes into listas_ and is invalid after the next GetDataLPE.
const Lista* frmCat_ListasPreciosCon::seleccionada() const
{
    const int fila = vsData_->filaActual();
    return fila > 0 && fila <= int(listas_.size()) ? &listas_[size_t(fila - 1)] : nullptr;
}

void frmCat_ListasPreciosCon::abrir(const QString& ventana, const shell::ArgumentosVentana& argumentos)
{
    // When no window is created for that name, nothing opens.
    if (QWidget* w = shell::CrearVentana(ventana, argumentos)) ui::abrirHija(this, w);
}

void frmCat_ListasPreciosCon::Toolbar1_ButtonClick(const QString& clave)
{
    const Lista* l = seleccionada();
    const auto datosLista = [this](const Lista& x) {
        shell::ArgumentosVentana a{this};
        a.valores = {{QStringLiteral("IDListaPrecios"), x.id}, {QStringLiteral("Descripcion"), x.descripcion},
                     {QStringLiteral("IdMoneda"), x.moneda}};
        return a;
    };
    // Decidir answers an action that uses the list only when l is not null, which is why the cases
    // below dereference it without a test.
    Accion accion = Decidir(clave, l);
    // The right is asked for before the selection is looked at. DespuesDeAutorizar then confirms
    // the action, refuses a system list, or answers Nada when no list is selected.
    if (accion == Accion::Autorizar) {
        if (!Funciones::TienePermiso(QStringLiteral("VX02"), Sesion::gIdUsuario)) return;
        accion = DespuesDeAutorizar(l);
    }
    switch (accion) {
    case Accion::Nada:
        break;
    case Accion::Nuevo:
        // The second argument, true here and false in Modificar, tells a new list from an existing
        // one.
        abrir(QStringLiteral("frmCat_ListasPreciosData"), shell::ArgumentosVentana{this, true});
        break;
    case Accion::Modificar: {
        shell::ArgumentosVentana a{this, false};
        a.valores = {{QStringLiteral("IdListaPrecios"), l->id}};
        abrir(QStringLiteral("frmCat_ListasPreciosData"), a);
        break;
    }
    case Accion::PreguntarEliminar:
        if (ui::messages().box(QStringLiteral("Eliminar"), PreguntaEliminar(*l), ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
            return;
        // GetDataLPE empties listas_, so l must not be used after this call. If the deletion fails
        // the grid is left as it is.
        if (Funciones::Grabar(Eliminar(l->id, Sesion::gIdUsuario))) GetDataLPE();
        break;
    case Accion::Imprimir:
        imprimir(*l);
        break;
    case Accion::Auditoria:
        abrir(QStringLiteral("frmCat_ListasPreciosAuditoria"), shell::ArgumentosVentana{this});
        break;
    case Accion::Regiones:
        abrir(QStringLiteral("frmCat_ListasPreciosZonasCon"), shell::ArgumentosVentana{this});
        break;
    case Accion::Clientes: {
        shell::ArgumentosVentana a{this};
        a.valores = {{QStringLiteral("IDListaPrecios"), l->id}, {QStringLiteral("Descripcion"), l->descripcion}};
        abrir(QStringLiteral("frmCat_ListasPreciosCli"), a);
        break;
    }
    case Accion::ArticulosEspecial:
        abrir(QStringLiteral("frmCat_ListasPreciosEsp"), datosLista(*l));
        break;
    case Accion::ArticulosSistema:
        // Only system lists ask for this right here; ArticulosEspecial opens its window directly.
        if (Funciones::TienePermiso(QStringLiteral("AD02"), Sesion::gIdUsuario)) abrir(QStringLiteral("frmCat_ListasPreciosArt"), datosLista(*l));
        break;
    case Accion::Autorizar:
        abrir(QStringLiteral("frmCat_ListasPreciosAut"), datosLista(*l));
        break;
    case Accion::SoloListasEspeciales:
        Funciones::Mensaje(QStringLiteral("Solo se autorizan listas que no son de sistema"), QStringLiteral("Error"));
        break;
    case Accion::Cargar:
        // Tested again because this method is public and can receive "XLS" whatever the state of
        // the button.
        if (carga()) carga()(this);
        break;
    case Accion::Salir:
        close();
        break;
    }
}

void frmCat_ListasPreciosCon::imprimir(const Lista& l)
{
    auto reporte = layouts::arRep_ListasPrecios();
    // The right "COS" does not decide whether the list prints; its answer is handed to the report
    // with the list's data. The report has to be filled before it runs.
    layouts::LlenarListaPrecios(*reporte, {l.id, l.descripcion, l.moneda,
                                           Funciones::TienePermiso(QStringLiteral("COS"), Sesion::gIdUsuario, true)});
    reporte->run();
    reporte->show();
}
