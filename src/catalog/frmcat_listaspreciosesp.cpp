/*
 * Shows the articles of a special price list and lets the user add one, change its price, remove
 * it or see the list's consumption. The windows create each other by name and hand the list's
 * number, description and currency along as arguments. The lines window is the centre: it opens
 * the price form directly for an existing line, or the article picker, which closes and leaves the
 * price form in its place. The price form reads its figures on first show and saves both the price
 * and its factor over the general price; the lines window then picks up the change by reading
 * again.
 */
#include "catalog/frmcat_listaspreciosesp.h"

#include "base/globales.h"
#include "catalog/comun.h"
#include "db/respuesta.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "print/report/excel.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_ListasPreciosEspLogica;

namespace {

// An argument that was not passed comes back as an empty string. The price form relies on this:
// when a line is edited it gets no article, and cargar fills that in later.
QString valor(const shell::ArgumentosVentana& a, const char* nombre) { return a.valores.value(QLatin1String(nombre)).toString(); }

// "Lista No.:" and "Moneda:" with the list's number, description and currency.
QGridLayout* encabezadoLista(QWidget* w, const QString& id, const QString& descripcion, const QString& moneda)
{
    auto* IDListaPrecios = ui::control<QLabel>(w, "IDListaPrecios", id);
    auto* Descripcion = ui::control<QLabel>(w, "Descripcion", descripcion);
    auto* IdMoneda = ui::control<QLabel>(w, "IdMoneda", moneda);
    QFont negrita = Descripcion->font();
    negrita.setBold(true);
    for (QLabel* l : {IDListaPrecios, Descripcion, IdMoneda}) l->setFont(negrita);
    // The layout has no parent yet, so the caller must add it to its own; the labels already
    // belong to `w`.
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Lista No.:"), w), 0, 0);
    g->addWidget(IDListaPrecios, 0, 1);
    g->addWidget(Descripcion, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Moneda:"), w), 1, 0);
    g->addWidget(IdMoneda, 1, 1);
    g->setColumnStretch(2, 1);
    return g;
}

// Prices in the price form carry four decimals, while the consumption figures use two.
const QString kCuatro = QStringLiteral("##,##0.0000");

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The lines of the list

frmCat_ListasPreciosEsp::frmCat_ListasPreciosEsp(const shell::ArgumentosVentana& a)
    : idLista_(valor(a, "IDListaPrecios")), descripcion_(valor(a, "Descripcion")), moneda_(valor(a, "IdMoneda"))
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosEsp"));
    setWindowTitle(QStringLiteral("Articulos Incluidos en este Listado de Precios"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmCat_ListasPreciosEsp::construir()
{
    const catalog::BotonIcono botones[] = {
        {"A", "Agregar", "Adicionar producto al listado", QStyle::SP_FileIcon},
        {"E", "Eliminar", "Eliminar producto del listado", QStyle::SP_TrashIcon},
        {"C", "Consumos", "Detalle de Consumos", QStyle::SP_FileDialogDetailedView},
        {"S", "Menu", "Menu Principal", QStyle::SP_DialogCloseButton},
    };
    auto* tbMenu = catalog::BarraIconos(this, "tbMenu", botones, [this](const QString& c) { tbMenu_ButtonClick(c); });

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados(Encabezados());
    // The key is hidden but still needed: EditarFila and eliminar read it from this column to name
    // the line.
    vsData_->setColumnaOculta(kColIdTabla, true);
    for (int c = kColCosto; c <= 18; ++c) vsData_->setAlineacion(c, Qt::AlignRight);
    connect(vsData_, &ui::Grilla::filaElegida, this, &frmCat_ListasPreciosEsp::EditarFila);

    auto* impuesto = new QLabel(QStringLiteral("Valores Incluyen Impuesto de Venta"), this);
    impuesto->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(encabezadoLista(this, idLista_, descripcion_, moneda_), 1);
    arriba->addWidget(impuesto, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(tbMenu);
    layout->addLayout(arriba);
    layout->addWidget(vsData_, 1);
    layout->addWidget(new QLabel(QStringLiteral("Para modificar precio especial seleccionar y presionar Enter o Doble Click"), this));
    resize(1150, 560);

    // Who may not see costs sees neither the cost nor what is computed from it.
    conCostos_ = Funciones::TienePermiso(QStringLiteral("COS"), Sesion::gIdUsuario, true);
    // The permission is read once, when the window is built. GetData uses the same flag to leave
    // these cells unfilled, so the figures are not merely hidden.
    for (int c : {kColCosto, kColGanancia, kColMargen}) vsData_->setColumnaOculta(c, !conCostos_);
}

void frmCat_ListasPreciosEsp::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    // Later shows do not read again; that is left to alReactivar.
    if (mostrada_) return;
    mostrada_ = true;
    GetData();
}

// The price form closes without telling this window what it saved, so a full read here is what
// brings new and changed prices into the grid.
void frmCat_ListasPreciosEsp::alReactivar() { GetData(); }

void frmCat_ListasPreciosEsp::GetData()
{
    // Emptying comes before the query, so after a failed read the grid is blank instead of showing
    // old lines.
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(Consulta(idLista_), rs)) return;
    // A refusal by the server closes the window after its message, because there is no list to
    // work on. A query that merely fails leaves the window open.
    if (!rs.eof() && !rs.text(QStringLiteral("Error")).isEmpty()) {
        Funciones::MostrarError(rs.text(QStringLiteral("Error")));
        close();
        return;
    }
    for (const Linea& l : Filas(rs)) {
        const int fila = vsData_->agregarFila();
        // The key is later parsed back from this text with toLongLong, so it has to be plain
        // digits. A grouped form such as 12,345 would come back as 0.
        vsData_->setValor(fila, kColIdTabla, l.idTabla, QString::number(l.idTabla));
        vsData_->setValor(fila, kColSku, l.idPresentacion, QString::number(l.idPresentacion));
        vsData_->setTexto(fila, kColCodigo, l.codigo);
        vsData_->setTexto(fila, kColArticulo, l.descripcion);
        vsData_->setTexto(fila, 5, l.proveedor);
        // The texts are placed by position: the first goes to kColCosto, the next one column
        // further, and so on. Their order in Textos therefore has to follow the headings.
        const QStringList t = Textos(l);
        for (int i = 0; i < t.size(); ++i) {
            const int col = kColCosto + i;
            // The column is computed before the cell is skipped, so leaving out a cost figure does
            // not shift the ones after it.
            if (!conCostos_ && (col == kColCosto || col == kColGanancia || col == kColMargen)) continue;
            vsData_->setTexto(fila, col, t.at(i));
        }
    }
    vsData_->ajustarColumnas();
}

shell::ArgumentosVentana frmCat_ListasPreciosEsp::datosLista(bool nuevo)
{
    // This window is the origin of its children. The names below must match those the children's
    // constructors look up, or they would start with blank values.
    shell::ArgumentosVentana a{this};
    a.nuevo = nuevo;
    a.valores = {{QStringLiteral("IDListaPrecios"), idLista_}, {QStringLiteral("Descripcion"), descripcion_},
                 {QStringLiteral("IdMoneda"), moneda_}};
    return a;
}

void frmCat_ListasPreciosEsp::EditarFila(int fila)
{
    // Data rows count from 1 to filasDatos(), so a choice outside them, such as row 0, is ignored.
    if (fila < 1 || fila > vsData_->filasDatos()) return;
    shell::ArgumentosVentana a = datosLista(false);
    // For an edit the line's key is enough: the form reads the article, the presentation and the
    // price from the database itself.
    a.valores.insert(QStringLiteral("IdTabla"), vsData_->texto(fila, kColIdTabla).toLongLong());
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosEspData"), a)) abrirHija(w);
}

void frmCat_ListasPreciosEsp::tbMenu_ButtonClick(const QString& clave)
{
    const QString k = clave.toUpper();
    if (k == u"A") {
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosEspAdd"), datosLista(true))) abrirHija(w);
    } else if (k == u"E") {
        eliminar();
    } else if (k == u"C") {
        shell::ArgumentosVentana a = datosLista(false);
        // The consumption window takes the list's number from the tag and not from the named
        // values, so without this line it would query list 0.
        a.tag = idLista_;
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosConsumos"), a)) abrirHija(w);
    } else if (k == u"S") {
        close();
    }
}

void frmCat_ListasPreciosEsp::eliminar()
{
    const int fila = vsData_->filaActual();
    // Row 0 means that no data row is selected.
    if (!fila) return;
    if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Desea eliminar el precio seleccionado?"), ui::Icon::Question,
                           ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    Funciones::Grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("N"))
                          .integer(QStringLiteral("IDTABLA"), vsData_->texto(fila, kColIdTabla).toLongLong()));
    // The grid is read again whether or not the deletion was accepted, so it shows what the
    // database holds.
    GetData();
}

// ---------------------------------------------------------------------------------------------------
// The article picker

frmCat_ListasPreciosEspAdd::frmCat_ListasPreciosEspAdd(const shell::ArgumentosVentana& a)
    : lineas_(a.origen), idLista_(valor(a, "IDListaPrecios")), descripcion_(valor(a, "Descripcion")), moneda_(valor(a, "IdMoneda"))
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosEspAdd"));
    setWindowTitle(QStringLiteral("Agregar Articulos al Listado Especial"));
    setAttribute(Qt::WA_DeleteOnClose);

    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(100);
    Consulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    ui::FiltrarMayusculas(Consulta_);
    ui::SeleccionarAlEntrar(Consulta_);
    Consulta_->installEventFilter(this);
    connect(Consulta_, &QLineEdit::returnPressed, this, &frmCat_ListasPreciosEspAdd::Buscar);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados({QStringLiteral("IdPresentacion"), QStringLiteral("Codigo"), QStringLiteral("Articulo"),
                             QStringLiteral("Presentacion"), QStringLiteral("Proveedor")});
    // The presentation's key is out of sight but is read by Elegir, together with the visible
    // columns.
    vsData_->setColumnaOculta(1, true);
    connect(vsData_, &ui::Grilla::filaElegida, this, &frmCat_ListasPreciosEspAdd::Elegir);
    connect(vsData_, &ui::Grilla::escape, Consulta_, [this] { Consulta_->setFocus(); });

    auto* buscar = new QHBoxLayout;
    buscar->addWidget(new QLabel(QStringLiteral("Consulta:"), this));
    buscar->addWidget(Consulta_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buscar);
    layout->addWidget(vsData_, 1);
    resize(820, 460);
}

bool frmCat_ListasPreciosEspAdd::eventFilter(QObject* o, QEvent* e)
{
    // Only events of the search box are offered to the shared key handling. What it takes ends
    // here, and the rest goes on to the base class.
    if (o == Consulta_ && catalog::TeclaConsulta(e, this, vsData_, 2)) return true;
    return ui::Ventana::eventFilter(o, e);
}

void frmCat_ListasPreciosEspAdd::Buscar()
{
    vsData_->vaciar();
    db::RecordSet rs;
    // The text is sent as it stands, even when empty, and the list's number goes with it; no
    // filtering is done on this side.
    if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetArticulos"), QStringLiteral("OPCION"), QStringLiteral("3"))
                                  .text(QStringLiteral("CONSULTA"), Consulta_->text())
                                  .integer(QStringLiteral("IDLISTAPRECIOS"), idLista_.toLongLong()),
                              rs))
        return;
    for (; !rs.eof(); rs.next()) {
        // The values fall into columns 1 to 5 in this order, and Elegir reads 1 to 4 back by
        // number. Changing the order here means changing it there and in the headings.
        const int fila = vsData_->agregarFila({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("IdArticulo")),
                                               rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Presentacion")),
                                               rs.text(QStringLiteral("Proveedor"))});
        // In stock: green from the code to the presentation.
        if (rs.field(QStringLiteral("Saldo")).toDecimal() > base::Decimal(0)) vsData_->setColorFila(fila, QColor(0, 128, 0), 2, 4);
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosEspAdd::Elegir(int fila)
{
    if (fila < 1 || fila > vsData_->filasDatos()) return;
    // The origin handed on is the lines window and not this picker, which is about to close.
    shell::ArgumentosVentana a{lineas_};
    a.nuevo = true;
    a.valores = {{QStringLiteral("IDListaPrecios"), idLista_},
                 {QStringLiteral("Descripcion"), descripcion_},
                 {QStringLiteral("IdMoneda"), moneda_},
                 {QStringLiteral("IdArticulo"), vsData_->texto(fila, 2)},
                 {QStringLiteral("DescripcionArt"), vsData_->texto(fila, 3)},
                 {QStringLiteral("Presentacion"), vsData_->texto(fila, 4)},
                 {QStringLiteral("IdPresentacion"), vsData_->texto(fila, 1).toLongLong()}};
    // The form is created while the picker still exists but is not shown yet. The QPointer turns
    // null if the form is destroyed before the hand-over.
    QPointer<QWidget> data = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosEspData"), a);
    if (!data) {
        close();
        return;
    }
    // The picker gives the lines window back when it is gone; the form then holds it until it closes.
    const QPointer<QWidget> lineas = lineas_;
    // This runs while the picker is being destroyed, so the lambda works on its own copies and
    // must not touch `this`. With the form as context, the connection disappears if the form goes
    // first. If the lines window was closed in the meantime, the form is shown on its own.
    connect(this, &QObject::destroyed, data, [lineas, data] {
        if (!data) return;
        if (lineas)
            ui::abrirHija(lineas, data);
        else
            data->show();
        data->activateWindow();
    });
    // Closing starts the hand-over, because WA_DeleteOnClose leads to `destroyed`. The connection
    // above therefore has to be made first.
    close();
}

// ---------------------------------------------------------------------------------------------------
// The special price

frmCat_ListasPreciosEspData::frmCat_ListasPreciosEspData(const shell::ArgumentosVentana& a)
    : nuevo_(a.nuevo), idLista_(valor(a, "IDListaPrecios")), moneda_(valor(a, "IdMoneda")), idArticulo_(valor(a, "IdArticulo")),
      idTabla_(a.valores.value(QStringLiteral("IdTabla")).toLongLong()),
      idPresentacion_(a.valores.value(QStringLiteral("IdPresentacion")).toLongLong())
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosEspData"));
    setWindowTitle(QStringLiteral("Precios Especiales"));
    setAttribute(Qt::WA_DeleteOnClose);

    IdArticulo_ = ui::control<QLabel>(this, "IdArticulo", idArticulo_);
    DescripcionArt_ = ui::control<QLabel>(this, "DescripcionArt", valor(a, "DescripcionArt"));
    Presentacion_ = ui::control<QLabel>(this, "Presentacion", valor(a, "Presentacion"));
    Presentacion_->setProperty("Tag", QString::number(idPresentacion_));
    Costo_ = ui::control<QLabel>(this, "Costo");
    General_ = ui::control<QLabel>(this, "General");
    Descuento_ = ui::control<QLabel>(this, "lblDescuento", QStringLiteral("0.0000"));
    Especial_ = ui::control<QLineEdit>(this, "Especial", QStringLiteral("0.0000"));
    Especial_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Especial_);
    ui::SeleccionarAlEntrar(Especial_);
    // Enter and Escape are handled in eventFilter, so the two keys named in the hint at the bottom
    // depend on this line.
    Especial_->installEventFilter(this);
    for (QLabel* l : {Costo_, General_, Descuento_}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrita = DescripcionArt_->font();
    negrita.setBold(true);
    for (QLabel* l : {IdArticulo_, DescripcionArt_, Presentacion_}) l->setFont(negrita);

    auto* g = new QGridLayout;
    int r = 0;
    // The caption is returned so that a row can be hidden whole, as is done with the cost when the
    // user lacks the permission.
    auto fila = [&](const QString& texto, QWidget* w, QWidget* extra = nullptr) {
        auto* etiqueta = new QLabel(texto, this);
        g->addWidget(etiqueta, r, 0);
        g->addWidget(w, r, 1);
        if (extra) g->addWidget(extra, r, 2);
        ++r;
        return etiqueta;
    };
    fila(QStringLiteral("Articulo:"), IdArticulo_, DescripcionArt_);
    fila(QStringLiteral("Presentacion:"), Presentacion_);
    QLabel* etiquetaCosto = fila(QStringLiteral("Costo:"), Costo_);
    fila(QStringLiteral("General:"), General_);
    fila(QStringLiteral("Especial:"), Especial_);
    fila(QStringLiteral("Descuento:"), Descuento_);
    g->setColumnMinimumWidth(1, 130);
    g->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(encabezadoLista(this, idLista_, valor(a, "Descripcion"), moneda_));
    layout->addLayout(g);
    layout->addWidget(new QLabel(QStringLiteral("[Enter] Grabar    [Esc] Salir"), this));
    resize(520, 280);

    if (!Funciones::TienePermiso(QStringLiteral("COS"), Sesion::gIdUsuario, true)) {
        Costo_->setVisible(false);
        etiquetaCosto->setVisible(false);
    }
}

void frmCat_ListasPreciosEspData::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    // On failure cargar has already closed the window, so there is no field left to focus.
    if (!cargar()) return;
    Especial_->setFocus();
    // With the text selected, the first key typed replaces the old price instead of adding to it.
    Especial_->selectAll();
}

// Loads the figures by one of two queries and returns false after closing the form when there is
// nothing to work on. Both branches must leave `rs` on a row with PGENERAL and COSTO, because the
// shared lines at the end read them.
bool frmCat_ListasPreciosEspData::cargar()
{
    db::RecordSet rs;
    if (nuevo_) {
        if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("O"))
                                      .integer(QStringLiteral("IDPRESENTACION"), idPresentacion_)
                                      .text(QStringLiteral("IDMONEDA"), moneda_)
                                      .integer(QStringLiteral("IDLISTAPRECIOS"), idLista_.toLongLong()),
                                  rs)) {
            close();
            return false;
        }
        // The end-of-data test comes first, so fields are read only when a row exists. A row can
        // itself be a refusal, marked by ERROR = 1 with its reason in ERRDESC.
        if (rs.eof() || rs.field(QStringLiteral("ERROR")).toInt() == 1) {
            ui::messages().box(QStringLiteral("ERROR"), rs.eof() ? QString() : rs.text(QStringLiteral("ERRDESC")), ui::Icon::Critical,
                               ui::Buttons::Ok);
            close();
            return false;
        }
        Especial_->setText(QStringLiteral("0.0000"));
    } else {
        if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("06"))
                                      .integer(QStringLiteral("IdTabla"), idTabla_),
                                  rs)) {
            close();
            return false;
        }
        // The line may have been deleted after the lines window was read, so its key can lead to
        // nothing.
        if (rs.eof()) {
            Funciones::MostrarError(QStringLiteral("EL PRECIO YA NO EXISTE"));
            close();
            return false;
        }
        // These members came in empty for an edit, and Grabar sends them, so they have to be set
        // here as well as the labels.
        idArticulo_ = rs.text(QStringLiteral("IdArticulo"));
        idPresentacion_ = rs.field(QStringLiteral("IdPresentacion")).toInt();
        IdArticulo_->setText(idArticulo_);
        DescripcionArt_->setText(rs.text(QStringLiteral("Descripcion")));
        Presentacion_->setText(rs.text(QStringLiteral("Presentacion")));
        Presentacion_->setProperty("Tag", QString::number(idPresentacion_));
        Especial_->setText(print::format(rs.field(QStringLiteral("Especial")).toDecimal(), kCuatro));
    }
    // The general price is kept as a number because Grabar computes the factor from it. The label
    // holds only a text formatted to four decimals.
    general_ = rs.field(QStringLiteral("PGENERAL")).toDecimal();
    Costo_->setText(print::format(rs.field(QStringLiteral("COSTO")).toDecimal(), kCuatro));
    General_->setText(print::format(general_, kCuatro));
    // The discount is computed in Grabar, so it starts at zero for an existing line too.
    Descuento_->setText(QStringLiteral("0.0000"));
    return true;
}

bool frmCat_ListasPreciosEspData::eventFilter(QObject* o, QEvent* e)
{
    if (o == Especial_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape) {
            // Returning true after either key ends its handling here, so Enter saves once and is
            // not passed on to the field.
            close();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Grabar();
            return true;
        }
    }
    return ui::Ventana::eventFilter(o, e);
}

void frmCat_ListasPreciosEspData::Grabar()
{
    // A text that cannot be read as a number stops the save before anything is computed, and the
    // form stays open for correction.
    const auto especial = base::Decimal::leer(Especial_->text());
    if (!especial) {
        Funciones::MostrarError(QStringLiteral("EL PRECIO ESPECIAL NO ES VALIDO"));
        return;
    }
    const auto factor = Factor(*especial, general_);
    if (!factor) {
        // No factor exists over a general price of 0: nothing is sent and the form stays.
        Funciones::MostrarError(SinGeneral());
        return;
    }
    // The discount and the tidied price are shown before the write, so they remain visible if the
    // server refuses. Only the field's text is reformatted, 12.5 becoming 12.5000; the statement
    // gets the number as parsed.
    Descuento_->setText(TextoDescuento(*factor));
    Especial_->setText(print::format(*especial, kCuatro));
    // Both the factor and the price itself are sent, together with the currency. A refusal keeps
    // the form open with its values.
    if (!Funciones::Grabar(Guardar(idLista_, idArticulo_, idPresentacion_, *factor, Sesion::gIdUsuario, *especial, moneda_))) return;
    close();
}

// ---------------------------------------------------------------------------------------------------
// Consumption

frmCat_ListasPreciosConsumos::frmCat_ListasPreciosConsumos(const shell::ArgumentosVentana& a) : descripcion_(valor(a, "Descripcion"))
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosConsumos"));
    setWindowTitle(QStringLiteral("Detalle de Consumos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The list's number lives in the window's tag, and GetData reads it from there, so it has to
    // be set before the first show.
    setTag(a.tag);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados(EncabezadosConsumo());
    // These are the four kilogram figures that GetData writes after the two dates.
    for (int c = 5; c <= 8; ++c) vsData_->setAlineacion(c, Qt::AlignRight);
    auto* cDescargar = ui::control<QPushButton>(this, "cDescargar", QStringLiteral("Descargar"));
    cDescargar->setAutoDefault(false);
    connect(cDescargar, &QPushButton::clicked, this, &frmCat_ListasPreciosConsumos::Descargar);
    auto* nota = new QLabel(QStringLiteral("OBSERVACIONES: El consumo mensual es el promedio del rango de fechas, no implica lo facturado "
                                           "efectivo en el mes."),
                            this);
    nota->setWordWrap(true);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(nota, 1);
    abajo->addWidget(cDescargar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vsData_, 1);
    layout->addLayout(abajo);
    resize(900, 420);
}

void frmCat_ListasPreciosConsumos::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    GetData();
}

void frmCat_ListasPreciosConsumos::GetData()
{
    // The old rows go first, so a failed query leaves an empty grid.
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetConsumoLP2025"))
                                  .integer(QStringLiteral("IdListaPrecios"), tag().toLongLong()),
                              rs))
        return;
    const QString dos = QStringLiteral("##,##0.00");
    for (; !rs.eof(); rs.next()) {
        const int fila = vsData_->agregarFila();
        vsData_->setTexto(fila, 1, rs.text(QStringLiteral("IdArticulo")));
        vsData_->setTexto(fila, 2, rs.text(QStringLiteral("Descripcion")));
        // The counter runs on through both loops: Desde lands in 3, Hasta in 4, and the four
        // figures in 5 to 8, the columns aligned to the right.
        int col = 3;
        for (const char* c : {"Desde", "Hasta"}) {
            const QDate d = rs.field(QLatin1String(c)).toDate();
            // A missing or unreadable date leaves the cell blank.
            vsData_->setTexto(fila, col++, d.isValid() ? print::format(d, QStringLiteral("dd-MMM-yyyy")) : QString());
        }
        for (const char* c : {"KGMensual", "KGTotal", "KGMConsumo", "KGTConsumo"}) {
            const base::Decimal v = rs.field(QLatin1String(c)).toDecimal();
            // The cell receives the number itself as well as its two-decimal text, unlike the
            // text-only cells to its left.
            vsData_->setValor(fila, col++, QVariant::fromValue(v), print::format(v, dos));
        }
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosConsumos::Descargar()
{
    // The list's description forms part of the suggested file name.
    const auto elegido = print::report::askSaveFile(QStringLiteral("Consumos ") + descripcion_, QStringLiteral("Excel Workbook (*.xlsx)"));
    // A cancelled dialog writes nothing and says nothing.
    if (!elegido || elegido->trimmed().isEmpty()) return;
    platform::Xlsx libro;
    vsData_->aLibro(libro);
    libro.bold(0, 0, vsData_->columnas() - 2);
    libro.autoFit(0, vsData_->columnas() - 2);
    // The save decides which message follows: the workbook's own error on failure, or the
    // confirmation once the file is written.
    if (!libro.save(print::report::withExtension(*elegido, QStringLiteral(".xlsx")))) {
        Funciones::MostrarError(libro.error());
        return;
    }
    Funciones::MostrarInfo(QStringLiteral("Archivo Generado"));
}
