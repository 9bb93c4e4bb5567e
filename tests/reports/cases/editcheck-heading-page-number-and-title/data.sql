INSERT INTO KovData (VoucherNo, ProcessDate, Amount, DRCR, BatchNo, DataType, SuppNo) VALUES ('00001', 20260615, 30000, ' ', '01', 'R', '1')
