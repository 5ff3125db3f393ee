#include "catalog/frmcat_listaspreciosesp.h"

#include "base/globales.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "print/report/excel.h"
#include "shell/llamadas.h"
#include "ui/ventanalista.h"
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

// "Lista No.:" and "Moneda:" with the list's number, description and currency.
QGridLayout* encabezadoLista(QWidget* w, const QString& id, const QString& descripcion, const QString& moneda)
{
    auto* IDListaPrecios = ui::control<QLabel>(w, "IDListaPrecios", id);
    auto* Descripcion = ui::control<QLabel>(w, "Descripcion", descripcion);
    auto* IdMoneda = ui::control<QLabel>(w, "IdMoneda", moneda);
    QFont negrita = Descripcion->font();
    negrita.setBold(true);
    for (QLabel* l : {IDListaPrecios, Descripcion, IdMoneda}) l->setFont(negrita);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Lista No.:"), w), 0, 0);
    g->addWidget(IDListaPrecios, 0, 1);
    g->addWidget(Descripcion, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Moneda:"), w), 1, 0);
    g->addWidget(IdMoneda, 1, 1);
    g->setColumnStretch(2, 1);
    return g;
}

template <typename W>
W* abrir(QWidget* origen, W* w)
{
    ui::abrirHija(origen, w);
    return w;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The lines of the list

frmCat_ListasPreciosEsp* frmCat_ListasPreciosEsp::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ListasPreciosEsp(apertura));
}

frmCat_ListasPreciosEsp::frmCat_ListasPreciosEsp(const Apertura& a) : lista_(a)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosEsp"));
    setWindowTitle(QStringLiteral("Articulos Incluidos en este Listado de Precios"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmCat_ListasPreciosEsp::construir()
{
    const auto accion = [this](const char* clave) { return [this, clave] { tbMenu_ButtonClick(QLatin1String(clave)); }; };
    QToolBar* tbMenu = ui::barraAcciones(
        this, "tbMenu",
        {{QStringLiteral("A"), QStringLiteral("Agregar"), QStringLiteral("Adicionar producto al listado"), QStyle::SP_FileIcon, accion("A")},
         {QStringLiteral("E"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar producto del listado"), QStyle::SP_TrashIcon, accion("E")},
         {QStringLiteral("C"), QStringLiteral("Consumos"), QStringLiteral("Detalle de Consumos"), QStyle::SP_FileDialogDetailedView, accion("C")},
         {QStringLiteral("S"), QStringLiteral("Menu"), QStringLiteral("Menu Principal"), QStyle::SP_DialogCloseButton, accion("S")}},
        ui::EstiloBarra::IconoSobreTexto);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados(Encabezados());
    vsData_->setColumnaOculta(kColIdTabla, true);
    for (int c = kColCosto; c <= 18; ++c) vsData_->setAlineacion(c, Qt::AlignRight);
    connect(vsData_, &ui::Grilla::filaElegida, this, &frmCat_ListasPreciosEsp::EditarFila);

    auto* impuesto = new QLabel(QStringLiteral("Valores Incluyen Impuesto de Venta"), this);
    impuesto->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(encabezadoLista(this, lista_.idListaPrecios, lista_.descripcion, lista_.moneda), 1);
    arriba->addWidget(impuesto, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(tbMenu);
    layout->addLayout(arriba);
    layout->addWidget(vsData_, 1);
    layout->addWidget(new QLabel(QStringLiteral("Para modificar precio especial seleccionar y presionar Enter o Doble Click"), this));
    resize(1150, 560);

    // Who may not see costs sees neither the cost nor what is computed from it.
    conCostos_ = VeCostos(shell::Llamadas::Reales());
    for (int c : {kColCosto, kColGanancia, kColMargen}) vsData_->setColumnaOculta(c, !conCostos_);
}

void frmCat_ListasPreciosEsp::GetData()
{
    vsData_->vaciar();
    const Lectura l = LeerLineas(shell::Llamadas::Reales(), lista_.idListaPrecios);
    if (!l.leida) return;
    if (l.rechazada) {
        close();
        return;
    }
    for (const Linea& linea : l.lineas) {
        const int fila = vsData_->agregarFila();
        vsData_->setValor(fila, kColIdTabla, linea.idTabla, QString::number(linea.idTabla));
        vsData_->setValor(fila, kColSku, linea.idPresentacion, QString::number(linea.idPresentacion));
        vsData_->setTexto(fila, kColCodigo, linea.codigo);
        vsData_->setTexto(fila, kColArticulo, linea.descripcion);
        vsData_->setTexto(fila, 5, linea.proveedor);
        const QStringList t = Textos(linea);
        for (int i = 0; i < t.size(); ++i) {
            const int col = kColCosto + i;
            if (!conCostos_ && (col == kColCosto || col == kColGanancia || col == kColMargen)) continue;
            vsData_->setTexto(fila, col, t.at(i));
        }
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosEsp::EditarFila(int fila)
{
    if (fila < 1 || fila > vsData_->filasDatos()) return;
    frmCat_ListasPreciosEspData::Abrir(this, {.lista = lista_, .nuevo = false, .idTabla = vsData_->valor(fila, kColIdTabla).toLongLong()});
}

void frmCat_ListasPreciosEsp::agregar()
{
    auto* picker = frmCat_ListasPreciosEspAdd::Abrir(this, lista_);
    connect(picker, &frmCat_ListasPreciosEspAdd::elegida, this, [this, picker](const Candidata& c) {
        // The form opens over this window once the picker is gone and has given this window back.
        connect(picker, &QObject::destroyed, this, [this, c] {
            frmCat_ListasPreciosEspData::Abrir(this, {.lista = lista_,
                                                      .nuevo = true,
                                                      .idArticulo = c.idArticulo,
                                                      .descripcionArt = c.descripcion,
                                                      .presentacion = c.presentacion,
                                                      .idPresentacion = c.idPresentacion.toLongLong()});
        });
    });
}

void frmCat_ListasPreciosEsp::tbMenu_ButtonClick(const QString& clave)
{
    const QString k = clave.toUpper();
    if (k == u"A") {
        agregar();
    } else if (k == u"E") {
        eliminar();
    } else if (k == u"C") {
        frmCat_ListasPreciosConsumos::Abrir(this, lista_);
    } else if (k == u"S") {
        close();
    }
}

void frmCat_ListasPreciosEsp::eliminar()
{
    const int fila = vsData_->filaActual();
    if (!fila) return;
    if (EliminarLinea(shell::Llamadas::Reales(), vsData_->valor(fila, kColIdTabla).toLongLong())) GetData();
}

// ---------------------------------------------------------------------------------------------------
// The article picker

frmCat_ListasPreciosEspAdd* frmCat_ListasPreciosEspAdd::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ListasPreciosEspAdd(apertura));
}

frmCat_ListasPreciosEspAdd::frmCat_ListasPreciosEspAdd(const Apertura& a) : lista_(a)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosEspAdd"));
    setWindowTitle(QStringLiteral("Agregar Articulos al Listado Especial"));
    setAttribute(Qt::WA_DeleteOnClose);

    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(100);
    Consulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    ui::FiltrarMayusculas(Consulta_);
    ui::SeleccionarAlEntrar(Consulta_);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Buscar(); }, .lista = vsData_, .columna = 1});
    vsData_->setEncabezados({QStringLiteral("IdPresentacion"), QStringLiteral("Codigo"), QStringLiteral("Articulo"),
                             QStringLiteral("Presentacion"), QStringLiteral("Proveedor")});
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

void frmCat_ListasPreciosEspAdd::Buscar()
{
    vsData_->vaciar();
    const auto candidatas = Candidatas(shell::Llamadas::Reales(), Consulta_->text(), lista_.idListaPrecios);
    if (!candidatas) return;
    for (const Candidata& c : *candidatas) {
        const int fila = vsData_->agregarFila({c.idPresentacion, c.idArticulo, c.descripcion, c.presentacion, c.proveedor});
        vsData_->setValor(fila, 1, c.idPresentacion.toLongLong(), c.idPresentacion);
        // In stock: green from the code to the presentation.
        if (c.conSaldo) vsData_->setColorFila(fila, QColor(0, 128, 0), 2, 4);
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosEspAdd::Elegir(int fila)
{
    if (fila < 1 || fila > vsData_->filasDatos()) return;
    emit elegida({vsData_->valor(fila, 1).toString(), vsData_->texto(fila, 2), vsData_->texto(fila, 3), vsData_->texto(fila, 4),
                  vsData_->texto(fila, 5)});
    close();
}

// ---------------------------------------------------------------------------------------------------
// The special price

frmCat_ListasPreciosEspData* frmCat_ListasPreciosEspData::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ListasPreciosEspData(apertura));
}

frmCat_ListasPreciosEspData::frmCat_ListasPreciosEspData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosEspData"));
    setWindowTitle(QStringLiteral("Precios Especiales"));
    setAttribute(Qt::WA_DeleteOnClose);

    IdArticulo_ = ui::control<QLabel>(this, "IdArticulo", a.idArticulo);
    DescripcionArt_ = ui::control<QLabel>(this, "DescripcionArt", a.descripcionArt);
    Presentacion_ = ui::control<QLabel>(this, "Presentacion", a.presentacion);
    ui::setTag(Presentacion_, QString::number(a.idPresentacion));
    Costo_ = ui::control<QLabel>(this, "Costo");
    General_ = ui::control<QLabel>(this, "General");
    Descuento_ = ui::control<QLabel>(this, "lblDescuento", QStringLiteral("0.0000"));
    Especial_ = ui::control<QLineEdit>(this, "Especial", QStringLiteral("0.0000"));
    Especial_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Especial_);
    ui::SeleccionarAlEntrar(Especial_);
    Especial_->installEventFilter(this);
    for (QLabel* l : {Costo_, General_, Descuento_}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrita = DescripcionArt_->font();
    negrita.setBold(true);
    for (QLabel* l : {IdArticulo_, DescripcionArt_, Presentacion_}) l->setFont(negrita);

    auto* g = new QGridLayout;
    int r = 0;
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
    layout->addLayout(encabezadoLista(this, a.lista.idListaPrecios, a.lista.descripcion, a.lista.moneda));
    layout->addLayout(g);
    layout->addWidget(new QLabel(QStringLiteral("[Enter] Grabar    [Esc] Salir"), this));
    resize(520, 280);

    if (!VeCostos(shell::Llamadas::Reales())) {
        Costo_->setVisible(false);
        etiquetaCosto->setVisible(false);
    }
}

void frmCat_ListasPreciosEspData::alAbrir()
{
    if (!cargar()) return;
    Especial_->setFocus();
    Especial_->selectAll();
}

bool frmCat_ListasPreciosEspData::cargar()
{
    shell::Llamadas& db = shell::Llamadas::Reales();
    const auto p = apertura_.nuevo ? LeerPrecioNuevo(db, apertura_.idPresentacion, apertura_.lista.moneda, apertura_.lista.idListaPrecios)
                                   : LeerPrecio(db, apertura_.idTabla);
    if (!p) {
        close();
        return false;
    }
    if (!apertura_.nuevo) {
        apertura_.idArticulo = p->idArticulo;
        apertura_.idPresentacion = p->idPresentacion;
        IdArticulo_->setText(p->idArticulo);
        DescripcionArt_->setText(p->descripcion);
        Presentacion_->setText(p->presentacion);
        ui::setTag(Presentacion_, QString::number(p->idPresentacion));
    }
    Especial_->setText(p->especial);
    general_ = p->generalValor;
    Costo_->setText(p->costo);
    General_->setText(p->general);
    Descuento_->setText(QStringLiteral("0.0000"));
    return true;
}

bool frmCat_ListasPreciosEspData::eventFilter(QObject* o, QEvent* e)
{
    if (o == Especial_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape) {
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
    const auto c = Calcular(Especial_->text(), general_);
    if (!c) return;
    Descuento_->setText(c->descuento);
    Especial_->setText(c->especialTexto);
    if (!shell::Llamadas::Reales().grabar(Guardar(apertura_.lista.idListaPrecios, apertura_.idArticulo, apertura_.idPresentacion, c->factor,
                                                  Sesion::gIdUsuario, c->especial, apertura_.lista.moneda)))
        return;
    close();
}

// ---------------------------------------------------------------------------------------------------
// Consumption

frmCat_ListasPreciosConsumos* frmCat_ListasPreciosConsumos::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ListasPreciosConsumos(apertura));
}

frmCat_ListasPreciosConsumos::frmCat_ListasPreciosConsumos(const Apertura& a) : lista_(a)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosConsumos"));
    setWindowTitle(QStringLiteral("Detalle de Consumos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idListaPrecios);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados(EncabezadosConsumo());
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

void frmCat_ListasPreciosConsumos::GetData()
{
    vsData_->vaciar();
    const auto consumos = Consumos(shell::Llamadas::Reales(), lista_.idListaPrecios);
    if (!consumos) return;
    const QString dos = QStringLiteral("##,##0.00");
    for (const Consumo& c : *consumos) {
        const int fila = vsData_->agregarFila();
        vsData_->setTexto(fila, 1, c.idArticulo);
        vsData_->setTexto(fila, 2, c.descripcion);
        vsData_->setTexto(fila, 3, c.desde);
        vsData_->setTexto(fila, 4, c.hasta);
        int col = 5;
        for (const base::Decimal& v : {c.kgMensual, c.kgTotal, c.kgMConsumo, c.kgTConsumo})
            vsData_->setValor(fila, col++, QVariant::fromValue(v), print::format(v, dos));
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosConsumos::Descargar()
{
    const auto elegido = print::report::askSaveFile(QStringLiteral("Consumos ") + lista_.descripcion, QStringLiteral("Excel Workbook (*.xlsx)"));
    // A cancelled dialog writes nothing and says nothing.
    if (!elegido || elegido->trimmed().isEmpty()) return;
    platform::Xlsx libro;
    vsData_->aLibro(libro);
    libro.bold(0, 0, vsData_->columnas() - 2);
    libro.autoFit(0, vsData_->columnas() - 2);
    if (!libro.save(print::report::withExtension(*elegido, QStringLiteral(".xlsx")))) {
        Funciones::MostrarError(libro.error());
        return;
    }
    Funciones::MostrarInfo(QStringLiteral("Archivo Generado"));
}
