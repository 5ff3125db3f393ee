-- Why a user may not see a customer's information ('' when allowed): a seller sees the customers of
-- his portfolio and a supervisor those of his sellers; a user who is no seller sees every customer.
CREATE OR REPLACE FUNCTION acceso_info_cliente(p_usuario text, p_idcliente text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_vendedor text;
    v_cliente  text;
BEGIN
    SELECT c.idvendedor INTO v_cliente FROM clientes c WHERE c.idcliente = p_idcliente;
    IF NOT FOUND THEN
        RETURN 'EL CLIENTE ' || coalesce(p_idcliente, '') || ' NO EXISTE';
    END IF;
    SELECT u.idvendedor INTO v_vendedor FROM usuarios u WHERE u.idusuario = p_usuario;
    IF v_vendedor IS NULL OR v_cliente = v_vendedor
       OR EXISTS (SELECT 1 FROM supervisores_vendedores s WHERE s.idsupervisor = v_vendedor AND s.idvendedor = v_cliente) THEN
        RETURN '';
    END IF;
    RETURN 'EL CLIENTE ' || p_idcliente || ' NO PERTENECE A SU CARTERA, NO PUEDE CONSULTAR SU INFORMACION';
END $$;
