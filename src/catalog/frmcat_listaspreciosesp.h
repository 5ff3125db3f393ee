#pragma once
#include "catalog/frmcat_listaspreciosesp_logica.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;

namespace ui {
class Grilla;
}

// The special list a window works on, as the catalog shows it.
struct ListaEspecial {
    QString idListaPrecios;
    QString descripcion;
    QString moneda;
};

// "Articulos Incluidos en este Listado de Precios": the lines of one special list, read again whenever
// the window comes back.
class frmCat_ListasPreciosEsp : public ui::Ventana {
    Q_OBJECT
public:
    using Apertura = ListaEspecial;
    static frmCat_ListasPreciosEsp* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosEsp(const Apertura& apertura);

    void GetData();
    // A toolbar button by its key ("A", "E", "C", "S").
    void tbMenu_ButtonClick(const QString& clave);
    // Opens the special-price form on a data row.
    void EditarFila(int fila);

protected:
    void alAbrir() override { GetData(); }
    void alReactivar() override { GetData(); }

private:
    void construir();
    void eliminar();
    void agregar();

    Apertura lista_;
    bool conCostos_ = true;
    ui::Grilla* vsData_ = nullptr;
};

// "Agregar Articulos al Listado Especial": the presentations that may join the list; a pick is handed
// to the opener (`elegida`) and the picker closes.
class frmCat_ListasPreciosEspAdd : public ui::Ventana {
    Q_OBJECT
public:
    using Apertura = ListaEspecial;
    static frmCat_ListasPreciosEspAdd* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosEspAdd(const Apertura& apertura);

    void Buscar();
    void Elegir(int fila);

signals:
    void elegida(const frmCat_ListasPreciosEspLogica::Candidata& candidata);

private:
    Apertura lista_;
    QLineEdit* Consulta_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
};

// "Precios Especiales": the special price of one presentation in the list: a new line (its article and
// presentation named) or an existing one (its line named).
class frmCat_ListasPreciosEspData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        ListaEspecial lista;
        bool nuevo = false;
        qint64 idTabla = 0;
        QString idArticulo, descripcionArt, presentacion;
        qint64 idPresentacion = 0;
    };
    static frmCat_ListasPreciosEspData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosEspData(const Apertura& apertura);

    // Enter in the special price.
    void Grabar();

protected:
    void alAbrir() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool cargar();

    Apertura apertura_;
    base::Decimal general_;
    QLabel* IdArticulo_ = nullptr;
    QLabel* DescripcionArt_ = nullptr;
    QLabel* Presentacion_ = nullptr;
    QLabel* Costo_ = nullptr;
    QLabel* General_ = nullptr;
    QLabel* Descuento_ = nullptr;
    QLineEdit* Especial_ = nullptr;
};

// "Detalle de Consumos": the volume agreed on each line against what was invoiced.
class frmCat_ListasPreciosConsumos : public ui::Ventana {
    Q_OBJECT
public:
    using Apertura = ListaEspecial;
    static frmCat_ListasPreciosConsumos* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosConsumos(const Apertura& apertura);

    void GetData();
    void Descargar();

protected:
    void alAbrir() override { GetData(); }
    void alReactivar() override { GetData(); }

private:
    Apertura lista_;
    ui::Grilla* vsData_ = nullptr;
};
