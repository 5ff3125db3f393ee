#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

// A seller's monthly goal against a measurement table; a goal the server accepts emits grabada with
// its year and closes.
class frmCat_VendedoresMetas : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idVendedor;
    };
    static frmCat_VendedoresMetas* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_VendedoresMetas(const Apertura& apertura);

public slots:
    void Grabar();
    void VerTabla();

signals:
    void grabada(const QString& anio);

protected:
    // The goal is written with its thousands when the user leaves its box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString idVendedor_;
    QComboBox* Mes_ = nullptr;
    QLineEdit* Ano_ = nullptr;
    QLineEdit* Meta_ = nullptr;
    QComboBox* Tabla_ = nullptr;
};

// One commission rate of a seller: its period, percentage and, optionally, the one customer it applies
// to. A save the server accepts closes it; the opener reads the rates again when it closes.
class frmCat_VendedoresComision : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        qint64 idTabla = 0;
        QString idVendedor;
    };
    static frmCat_VendedoresComision* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_VendedoresComision(const Apertura& apertura);

public slots:
    void Grabar();
    void BuscarCliente();
    // Back to "all customers".
    void LimpiarCliente();

protected:
    void alAbrir() override;

private:
    Apertura apertura_;
    QDateEdit* fDesde_ = nullptr;
    QDateEdit* fHasta_ = nullptr;
    QLineEdit* Comision_ = nullptr;
    QLineEdit* IdCliente_ = nullptr;
    QLineEdit* UsuarioCrea_ = nullptr;
    QLineEdit* FechaCrea_ = nullptr;
    QLineEdit* UsuarioModifica_ = nullptr;
    QLineEdit* FechaModifica_ = nullptr;
};
