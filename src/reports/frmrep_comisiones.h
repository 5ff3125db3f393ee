#pragma once
#include "db/statement.h"
#include "reports/frmrep_comisiones_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {
class CajaFecha;
class Grilla;
}  // namespace ui

// Sales and collections that commissions are paid on, by date range, sellers, series and currency.
class frmRep_Comisiones : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmRep_Comisiones(const shell::ArgumentosVentana& argumentos = {});

    // Run the statement the filter built and load the grid of its tab.
    void getComVentas(const db::Statement& sentencia);
    void getComCobros(const db::Statement& sentencia);

    // The toolbar's actions on the tab in front.
    void Filtrar();
    bool Exportar();
    void Detalle();
    // A sale's lines (double-click on vsVentas).
    void DetalleFactura();

    ui::Grilla* ventas() const { return vsVentas_; }
    ui::Grilla* cobros() const { return vsCobros_; }
    // Where the last export was written.
    QString ultimoLibro() const { return ultimoLibro_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ui::Grilla* enFrente() const;
    void cargar(ui::Grilla* grid, const db::Statement& sentencia, const QStringList& campos, const QList<int>& montos);

    QTabWidget* SSTab1_ = nullptr;
    ui::Grilla* vsVentas_ = nullptr;
    ui::Grilla* vsCobros_ = nullptr;
    QString ultimoLibro_;
    bool abrirMenu_ = true;
};

// The filter of one tab: kind 1 sales ("Filtrar Ventas"), 2 collections ("Filtrar Cobros"). The report
// window stays usable while it is open.
class frmRep_ComisionesFiltro : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        int tipo = 1;
    };
    static frmRep_ComisionesFiltro* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmRep_ComisionesFiltro(const Apertura& apertura);
    // "Aplicar Filtro": hands the tab's statement to the report window (`aplicado`) and closes; false
    // when a date is not one (after its message).
    bool Aplicar();
    // The statement the filter builds now.
    db::Statement Sentencia() const;

signals:
    void aplicado(int tipo, const db::Statement& sentencia);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int tipo_;
    ui::CajaFecha* fInicial_ = nullptr;
    ui::CajaFecha* fFinal_ = nullptr;
    QComboBox* IdMoneda_ = nullptr;
    QPushButton* cVendedores_ = nullptr;
    QPushButton* cSeriesFacturas_ = nullptr;
    QPushButton* cSeriesRecibos_ = nullptr;
};

// A document as receivables keeps it: its data, the documents it paid and its payments.
class frmRep_ComisionesCC : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString transaccion{};
        int numero = 0;
    };
    static frmRep_ComisionesCC* Abrir(QWidget* origen, const Apertura& apertura);
    frmRep_ComisionesCC(const QString& transaccion, int numero);
    // Clears everything and reads the document again.
    void Cargar();

protected:
    void alAbrir() override { Cargar(); }
    void alReactivar() override { Cargar(); }

private:
    QString transaccion_;
    int numero_;
    QTabWidget* TabDoc_ = nullptr;
    QList<QLabel*> datos_;   // lFecha ... lFechaOp, in the order the document fills them
    ui::Lista<frmRep_ComisionesLogica::Abonado> lvAbonados_;
    ui::Lista<frmRep_ComisionesLogica::Pago> lvPagos_;
};

// The lines of one invoice.
class frmRep_ComisionesDetFac : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString serie{};
        int numero = 0;
        QString cliente{}, vendedor{};
    };
    static frmRep_ComisionesDetFac* Abrir(QWidget* origen, const Apertura& apertura);
    frmRep_ComisionesDetFac(const QString& serie, int numero, const QString& cliente, const QString& vendedor);
    void Cargar();
    bool Exportar();
    QString ultimoLibro() const { return ultimoLibro_; }

protected:
    void alAbrir() override { Cargar(); }
    void alReactivar() override { Cargar(); }

private:
    QString serie_;
    int numero_;
    ui::Grilla* vsData_ = nullptr;
    QString ultimoLibro_;
};
