// The lines tab of the order form: the list of lines and the totals, and the keys that add, delete
// and open the other line forms.
#include "base/globales.h"
#include "orders/frmmov_pedidosartdata_logica.h"
#include "orders/frmmov_pedidosdata.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmMov_PedidosArtDataLogica;
using base::Decimal;
using frmMov_PedidosDataLogica::Numero;

namespace {

// Position of the lines tab inside TabPed_. teclaLineas compares the current index with it, so
// moving the tab means changing this number too.
constexpr int kTabProductos = 1;

// The list's own keys go to the order form.
class TeclasLineas : public QObject {
public:
    // The list is the filter's parent, so the filter lives exactly as long as the list and is not
    // deleted by hand.
    TeclasLineas(QTreeWidget* lista, std::function<bool(int)> tecla) : QObject(lista), tecla_(std::move(tecla))
    {
        lista->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The callback's answer decides who gets the key: true stops it here, false lets the tree
        // go on with its own handling, such as moving with the arrows.
        if (e->type() == QEvent::KeyPress) return tecla_(static_cast<QKeyEvent*>(e)->key());
        return false;
    }

private:
    std::function<bool(int)> tecla_;
};

QString formato(const Decimal& d, const char* patron) { return print::format(d, QString::fromLatin1(patron)); }

}  // namespace

// Builds the whole tab and fills the members the other methods here use. Until it has run lvData_
// is null, which is why CargarLineas tests the list before touching anything else.
QWidget* frmMov_PedidosData::construirProductos()
{
    auto* productos = ui::control<QWidget>(this, "tabProductos");
    MaxLineas_ = ui::control<QLabel>(productos, "MaxLineas");
    // The label serves as storage, not display: agregarLinea reads the line limit back from its
    // text.
    MaxLineas_->hide();

    lvData_ = ui::nuevaLista(productos, QStringLiteral("lvData"));
    QStringList titulos{QStringLiteral("IDTABLA"), QStringLiteral("CODIGO"), QStringLiteral("ARTICULO"), QStringLiteral("PRESENTACION"),
                        QStringLiteral("CANTIDAD"), QStringLiteral("PRECIO"), QStringLiteral("TOTAL"), QStringLiteral("LOTE"),
                        QStringLiteral("BODEGA")};
    // The tenth column exists only in mode F. CargarLineas decides by the column count, not by the
    // mode, so both places stay in step as long as no other column is added.
    if (Sesion::gFMode == QLatin1String("F")) titulos << QStringLiteral("Dua");
    lvData_->setColumnCount(int(titulos.size()));
    lvData_->setHeaderLabels(titulos);
    for (int c : {4, 5, 6}) lvData_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // Index 9 is valid only with the tenth title present. Its width is fixed here because
    // CargarLineas fits columns 1 to 8 to their contents and leaves this one alone.
    if (titulos.size() > 9) lvData_->setColumnWidth(9, ui::twips(lvData_, 2000));
    // Passing the list as the first argument tells teclaLineas that the key came from the list,
    // which unlocks Delete, F9 and F2.
    new TeclasLineas(lvData_, [this](int k) { return teclaLineas(lvData_, k); });
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Sesion::gIdInstalacion == 23) ModificarLinea();
    });

    // Makes one totals box. It shows server figures only, so it is read only and takes no focus,
    // which keeps it out of the Tab key's path.
    auto total = [&](const char* nombre) {
        auto* c = ui::control<QLineEdit>(productos, nombre);
        c->setReadOnly(true);
        c->setAlignment(Qt::AlignRight);
        c->setMaximumWidth(150);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    Lineas_ = total("Lineas");
    SubTotal_ = total("SubTotal");
    Impuestos_ = total("Impuestos");
    Total_ = total("Total");
    auto* totales = new QHBoxLayout;
    totales->addStretch();
    for (auto [texto, caja] : {std::pair{"LINEAS:", Lineas_}, {"SUB TOTAL:", SubTotal_}, {"IMPUESTOS:", Impuestos_}, {"TOTAL:", Total_}}) {
        totales->addWidget(new QLabel(QString::fromLatin1(texto), productos));
        totales->addWidget(caja);
    }

    auto* leyenda = new QGridLayout;
    leyenda->addWidget(ui::control<QLabel>(productos, "Label16", QStringLiteral("INSTRUCCIONES: \"[ ]\" SIGNIFICA UNA TECLA DE SU TECLADO")), 0,
                       0, 1, 3);
    // Only the legend for F8 is settled here; teclaLineas reads the same parameter again on each
    // press to choose the window.
    const bool cteDes = Funciones::LeerParametro(QStringLiteral("CteDes")) == QLatin1String("S");
    const QStringList teclas{QStringLiteral(" [Ins] o [Insert]  Agregar un artículo"),
                             QStringLiteral(" [Del] o [Supr]  Eliminar artículo seleccionado"),
                             QStringLiteral(" [Doble Click]  Modificar artículo seleccionado"),
                             QStringLiteral(" [F9] Importar datos desde otra empresa"),
                             cteDes ? QStringLiteral(" [F8] Modificar descripcion de Linea") : QStringLiteral(" [F8] Agrupar Articulos"),
                             QStringLiteral(" [F5] Importar Cotizacion"),
                             QStringLiteral(" [F2] Asociar Linea a Requerimiento")};
    for (int i = 0; i < teclas.size(); ++i) {
        auto* l = ui::control<QLabel>(productos, QStringLiteral("KeyMenu(%1)").arg(i).toLatin1().constData(), teclas[i]);
        KeyMenu_ << l;
        // Row 0 holds the heading, so the keys start at row 1, three to a row: i = 4 lands in row
        // 2, column 1.
        leyenda->addWidget(l, 1 + i / 3, i % 3);
    }
    // The indexes follow the order of `teclas`: 2 is the double click and 5 is F5, both of which
    // act only in installation 23. Reordering that list means changing these numbers.
    KeyMenu_[2]->setVisible(Sesion::gIdInstalacion == 23);
    KeyMenu_[5]->setVisible(Sesion::gIdInstalacion == 23);

    cxCargarPlantilla_ = ui::control<QPushButton>(productos, "cxCargarPlantilla", QStringLiteral("Cargar Plantilla"));
    cxImportar_ = ui::control<QPushButton>(productos, "cxImportar", QStringLiteral("Importar de Otro Pedido"));
    // In a dialog Qt lets Enter press an auto-default button; without this, Enter in another
    // control could start a template load or an import.
    for (QPushButton* b : {cxCargarPlantilla_, cxImportar_}) b->setAutoDefault(false);
    cxImportar_->hide();
    connect(cxImportar_, &QPushButton::clicked, this, [this] {
        shell::ArgumentosVentana a{this};
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_PedidosImp"), a)) abrirHija(w);
    });
    auto* botones = new QHBoxLayout;
    botones->addLayout(leyenda, 1);
    botones->addWidget(cxCargarPlantilla_, 0, Qt::AlignBottom);
    botones->addWidget(cxImportar_, 0, Qt::AlignBottom);

    auto* lay = new QVBoxLayout(productos);
    lay->addWidget(lvData_, 1);
    lay->addLayout(totales);
    lay->addLayout(botones);

    // Keys of the form while the lines tab shows, whatever control has the focus.
    auto atajo = [this](Qt::Key k, int tecla) {
        auto* s = new QShortcut(QKeySequence(k), this);
        // Window context makes the shortcut work from any control of the window. It passes the
        // form instead of the list, so teclaLineas stops after its first group of keys.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, tecla] { teclaLineas(this, tecla); });
    };
    atajo(Qt::Key_Insert, Qt::Key_Insert);
    atajo(Qt::Key_F5, Qt::Key_F5);
    atajo(Qt::Key_F8, Qt::Key_F8);
    return productos;
}

// Handles two groups of keys: Insert, F5 and F8 from the form or the list, then Delete, F9 and F2
// from the list alone. True means the key is used up, even when a condition kept it from doing
// anything, so the tree does not act on it as well.
bool frmMov_PedidosData::teclaLineas(QObject* objeto, int tecla)
{
    const bool enTab = TabPed_->currentIndex() == kTabProductos;
    const bool conFilas = lvData_->topLevelItemCount() > 0;
    QTreeWidgetItem* actual = ui::filaElegida(lvData_);
    // Column 0 carries the line's key in the database; it is empty when no row is chosen.
    const QString idTabla = actual ? actual->text(0) : QString();
    // The argument lists below start with a null origin because this helper puts the form there
    // before creating the window.
    auto abrir = [this](const QString& ventana, shell::ArgumentosVentana a, bool deshabilitar) {
        a.origen = this;
        if (QWidget* w = shell::CrearVentana(ventana, a)) abrirHija(w, deshabilitar);
    };
    switch (tecla) {
    case Qt::Key_Insert:
        if (enTab) agregarLinea();
        return true;
    case Qt::Key_F5:
        if (enTab && Sesion::gIdInstalacion == 23) abrir(QStringLiteral("frmMov_PedidosCotImportCab"), {nullptr, false, idCliente()}, false);
        return true;
    case Qt::Key_F8:
        if (!conFilas) return true;
        // With the parameter at "S" the window works on the chosen line and gets its key;
        // otherwise it works on the whole order and gets its series and number.
        if (Funciones::LeerParametro(QStringLiteral("CteDes")) == QLatin1String("S"))
            abrir(QStringLiteral("frmMov_PedidosDesc"), {nullptr, false, idTabla}, true);
        else
            abrir(QStringLiteral("frmMov_PedidosGRP"), {nullptr, false, QStringLiteral("P"),
                                                        {{QStringLiteral("lblSerie"), serie()}, {QStringLiteral("lblNumero"), numero()}}},
                  false);
        return true;
    default: break;
    }
    // A press that came through a form shortcut ends here, so Delete typed in some other box can
    // never remove a line.
    if (objeto != lvData_) return false;
    switch (tecla) {
    case Qt::Key_Delete:
        if (conFilas) borrarLinea();
        return true;
    case Qt::Key_F9:
        abrir(QStringLiteral("frmMov_OrdenesImpFiltro"), {nullptr, false, QString(), {{QStringLiteral("IdMoneda"), QStringLiteral("Q")}}},
              true);
        return true;
    case Qt::Key_F2:
        if (conFilas) abrir(QStringLiteral("frmMov_PedidosRequisiciones"), {nullptr, false, idTabla}, false);
        return true;
    default: return false;
    }
}

void frmMov_PedidosData::agregarLinea()
{
    // Numero drops the thousands commas, so "1,000.00" compares as 1000. With a limit of 20,
    // "19.00" lets one more line in and "20.00" is refused. An empty limit reads as 0 and refuses
    // every line.
    if (Numero(Lineas_->text()) >= Numero(MaxLineas_->text())) {
        Funciones::Mensaje(kMaximoLineas, kTituloError, ui::Icon::Information);
        return;
    }
    shell::ArgumentosVentana a{this};
    // The parameter picks the article search. The first window receives the order's number and
    // customer, the second only the series and the order's kind.
    if (Funciones::LeerParametro(QStringLiteral("ConVer")) == QLatin1String("2")) {
        a.tag = QStringLiteral("1");
        a.valores = {{QStringLiteral("Serie"), serie()}, {QStringLiteral("Numero"), numero()}, {QStringLiteral("IdCliente"), idCliente()}};
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_ArticulosCon"), a)) abrirHija(w);
        return;
    }
    a.valores = {{QStringLiteral("Param1"), param1()}, {QStringLiteral("Serie"), serie()}};
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_PedidosArtCon2"), a)) abrirHija(w);
}

// Deletes the chosen line on the server and then reads the whole tab again, so the count and
// totals are never adjusted locally. A failed call or an error text leaves the list as it was.
void frmMov_PedidosData::borrarLinea()
{
    QTreeWidgetItem* actual = ui::filaElegida(lvData_);
    if (!actual) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(BorrarLinea(actual->text(0).toLongLong()), rs)) return;
    // An answer without rows counts as success, just like an empty Error column.
    const QString error = rs.eof() ? QString() : rs.text(QStringLiteral("Error"));
    if (!error.isEmpty()) {
        Funciones::MostrarError(error);
        return;
    }
    CargarLineas();
}

// Hands the line's key and its order to the article form. Without a chosen row it does nothing.
void frmMov_PedidosData::ModificarLinea()
{
    QTreeWidgetItem* actual = ui::filaElegida(lvData_);
    if (!actual) return;
    shell::ArgumentosVentana a{this};
    a.tag = QStringLiteral("5");
    a.valores = {{QStringLiteral("IdTabla"), actual->text(0)},
                 {QStringLiteral("Serie"), serie()},
                 {QStringLiteral("IdCliente"), idCliente()},
                 {QStringLiteral("Numero"), numero()}};
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_ArticulosData"), a)) abrirHija(w);
}

// Everything is emptied before the first read, so a missing order or a failed connection leaves
// blanks and not the figures of an earlier state. The row total shown while reading gives way to
// the server's totals at the end.
void frmMov_PedidosData::CargarLineas()
{
    if (!lvData_) return;
    for (QLineEdit* c : {Lineas_, SubTotal_, Impuestos_, Total_}) c->clear();
    cxCargarPlantilla_->setVisible(param1().trimmed() != QLatin1String("B"));
    // The key is copied before clear(), which deletes the items; a pointer to the old item would
    // dangle afterwards.
    const QString elegida = lvData_->currentItem() ? lvData_->currentItem()->text(0) : QString();
    lvData_->clear();
    if (serie().isEmpty() || numero() <= 0) return;
    Funciones::Conexion cn;
    if (!cn) return;
    int lineas = 0;
    QList<Decimal> totales;
    db::RecordSet rs;
    if (cn.Consultar(Lineas(serie(), numero()), rs)) {
        for (; !rs.eof(); rs.next()) {
            const Decimal total = rs.field(QStringLiteral("TOTAL")).toDecimal();
            QStringList fila{rs.text(QStringLiteral("IDTABLA")),
                             rs.text(QStringLiteral("IDARTICULO")),
                             rs.text(QStringLiteral("ARTICULO")),
                             rs.text(QStringLiteral("PRESENTACION")),
                             formato(rs.field(QStringLiteral("CANTIDAD")).toDecimal(), "##,##0.00"),
                             formato(rs.field(QStringLiteral("PRECIO_FINAL")).toDecimal(), "##,##0.0000"),
                             formato(total, "##,##0.00"),
                             rs.text(QStringLiteral("LOTE")),
                             rs.text(QStringLiteral("BODEGA"))};
            if (lvData_->columnCount() > 9) fila << rs.text(QStringLiteral("DUA"));
            auto* item = new QTreeWidgetItem(lvData_, fila);
            for (int c : {4, 5, 6}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            if (item->text(0) == elegida) lvData_->setCurrentItem(item);
            ++lineas;
            totales << total;
            // A stopgap total over the rows read so far. It stays on screen if the Totales read
            // further down fails or does not answer 1.
            Total_->setText(formato(TotalProvisional(totales), "##,##0.00"));
        }
    }
    // When the remembered line is gone, for example just deleted, the first row is chosen so that
    // the keys still have a line to work on.
    if (!lvData_->currentItem() && lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
    for (int c = 1; c < lvData_->columnCount() && c < 9; ++c) lvData_->resizeColumnToContents(c);
    // Here the server's own count replaces the number of rows, and agregarLinea then measures that
    // count against the limit. If the read fails or is empty, the row count stands.
    if (Funciones::LeerParametro(QStringLiteral("EAN")) == QLatin1String("S")) {
        db::RecordSet ean;
        if (cn.Consultar(LineasEan(serie(), numero()), ean) && !ean.eof()) lineas = int(ean.field(QStringLiteral("Lineas")).toInt());
    }
    Lineas_->setText(formato(Decimal(lineas), "##,##0.00"));
    db::RecordSet u;
    // Only an answer of 1 is shown. Otherwise the subtotal and tax boxes stay empty beside the
    // provisional total.
    if (cn.Consultar(Totales(serie(), numero()), u) && !u.eof() && u.field(QStringLiteral("RRESULT")).toInt() == 1) {
        SubTotal_->setText(formato(u.field(QStringLiteral("SUBTOTAL")).toDecimal(), "##,##0.00"));
        Total_->setText(formato(u.field(QStringLiteral("TOTAL")).toDecimal(), "##,##0.00"));
        Impuestos_->setText(formato(u.field(QStringLiteral("OTROS")).toDecimal(), "##,##0.00"));
    }
}
